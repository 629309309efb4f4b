#pragma once
// An on-screen stick or look pad of the touch rig. It owns two virtual axes: by default "Horizontal" and
// "Vertical" (the move stick); a look pad is a joystick on "Mouse X" and "Mouse Y". An empty name owns
// nothing. While the control is hidden or disabled its axes read 0.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class TouchJoystick final : public Component {
    NV_COMPONENT(TouchJoystick, Component)

public:
    explicit TouchJoystick(std::string horizontal = "Horizontal", std::string vertical = "Vertical");

    bool shown() const;
    bool Owns(std::string_view axis) const {
        return !axis.empty() && (axis == horizontalAxis || axis == verticalAxis);
    }

    std::string horizontalAxis;
    std::string verticalAxis;
};

}  // namespace engine
