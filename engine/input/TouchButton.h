#pragma once
// An on-screen button of the touch rig (use, drop, stand up, pause...). It gives its object the virtual
// button `buttonName`: a press counts only while this object is shown and the component enabled, so hiding
// the control is how the game takes an action away.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class TouchButton final : public Component {
    NV_COMPONENT(TouchButton, Component)

public:
    explicit TouchButton(std::string button = "");

    // Shown on screen: enabled and on an object active in hierarchy.
    bool shown() const;

    std::string buttonName;
};

}  // namespace engine
