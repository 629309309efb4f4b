/*
 * Forwards each static call to the InputSystem of the current engine. The system is looked up anew
 * on every call and not cached, so the calls follow a change of engine.
 */
#include "engine/input/TouchInput.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {
InputSystem& Input() {
    return Engine::Current().System<InputSystem>();
}
}  // namespace

float TouchInput::GetAxis(std::string_view axis) {
    return Input().GetAxis(axis);
}
bool TouchInput::GetButtonDown(std::string_view button) {
    return Input().GetButtonDown(button);
}
bool TouchInput::GetButton(std::string_view button) {
    return Input().GetButton(button);
}
bool TouchInput::GetButtonUp(std::string_view button) {
    return Input().GetButtonUp(button);
}
// Only queues the press: GetButtonDown called right afterwards still answers for the running
// frame.
bool TouchInput::PressButton(std::string_view button) {
    return Input().PressButton(button);
}
bool TouchInput::SetAxis(std::string_view axis, float value) {
    return Input().SetAxis(axis, value);
}

}  // namespace engine
