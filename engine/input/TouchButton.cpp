#include "engine/input/TouchButton.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

// Registered when made, not on Awake: a control that starts hidden never wakes, yet the driver must be able
// to tell "hidden" from "no such control".
TouchButton::TouchButton(std::string button) : buttonName(std::move(button)) {
    Engine::Current().System<InputSystem>().Register(*this);
}

bool TouchButton::shown() const {
    return alive() && enabled() && gameObject().activeInHierarchy();
}

}  // namespace engine
