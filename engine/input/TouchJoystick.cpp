/*
 * Makes a joystick known to the current engine's InputSystem on construction, even if it starts
 * hidden, and tells whether it is on screen.
 */
#include "engine/input/TouchJoystick.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

TouchJoystick::TouchJoystick(std::string horizontal, std::string vertical)
    : horizontalAxis(std::move(horizontal)), verticalAxis(std::move(vertical)) {
    Engine::Current().System<InputSystem>().Register(*this);
}

bool TouchJoystick::shown() const {
    // The short circuit keeps gameObject() from being called once the component is no longer
    // alive.
    return alive() && enabled() && gameObject().activeInHierarchy();
}

}  // namespace engine
