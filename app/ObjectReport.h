#pragma once
// The console's `show OBJECT`: where one object is and what holds it, so that a tester can see where a
// dropped thing went. One line: its path, its world position and angles, its parent, whether it is active
// (and why not), its layer, and the body that moves it (its own or the nearest one above it: dynamic or
// kinematic, awake or asleep, its speed) or its character controller.
//     [object] House/Kitchen/MilkBottle at (1.20, 0.91, -3.40), angles (0.0, 90.0, 0.0); parent
//     House/Kitchen;
//              active; layer 8; body dynamic, asleep, 0.00 m/s
#include <string>

namespace engine {
class GameObject;
}

namespace app {

class ObjectReport {
public:
    static std::string Line(const engine::GameObject& object);
};

}  // namespace app
