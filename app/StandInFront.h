#pragma once
// The console's `goto OBJECT`: puts the player on the floor in front of an object, facing it, so that the
// look-at ray of the camera hits it. A stand-in for walking there; it teleports, as the chapter scripts do.
// A spot where the player's capsule would overlap something solid (furniture, a wall) is passed over for
// another, so that the next frame does not push the player off the place it chose; so is one where it would
// stand on or against a body that the next frame would push away (a dropped baby, an item on the floor).
#include <string>

#include "engine/core/Result.h"

namespace engine {
class GameObject;
}

namespace app {

// On success, where the player now stands ("(x, y, z)").
engine::Result<std::string> StandInFront(engine::GameObject& target);

}  // namespace app
