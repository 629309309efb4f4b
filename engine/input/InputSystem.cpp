#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchJoystick.h"

namespace engine {
namespace {

template <class Control>
void Prune(std::vector<Ref<Control>>& controls) {
    std::erase_if(controls, [](const Ref<Control>& c) { return !c; });
}

template <class Control, class Pred>
bool AnyControl(const std::vector<Ref<Control>>& controls, Pred pred) {
    return std::any_of(controls.begin(), controls.end(), [&](const Ref<Control>& ref) {
        const Control* c = ref.get();
        return c && pred(*c);
    });
}

}  // namespace

void InputSystem::BeginFrame() {
    up_ = std::move(down_);
    down_ = std::move(queued_);
    queued_.clear();
    Prune(buttons_);
    Prune(joysticks_);
}

bool InputSystem::PressButton(std::string_view button) {
    if (const std::string_view refusal = ButtonRefusal(button); !refusal.empty()) {
        Log::Warning("Press of button '" + std::string(button) + "' ignored: " + std::string(refusal));
        return false;
    }
    queued_.emplace(button);
    return true;
}

bool InputSystem::SetAxis(std::string_view axis, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("Axis '" + std::string(axis) + "' not set: the value is not a number");
        return false;
    }
    auto held = std::find_if(axes_.begin(), axes_.end(), [&](const HeldAxis& a) { return a.name == axis; });
    if (held == axes_.end())
        axes_.push_back({std::string(axis), value});
    else
        held->value = value;
    const std::string_view refusal = AxisRefusal(axis);
    if (value == 0 || refusal.empty()) return true;
    Log::Warning("Axis '" + std::string(axis) + "' held, but " + std::string(refusal));
    return false;
}

void InputSystem::ReleaseAll() {
    axes_.clear();
    queued_.clear();
}

float InputSystem::GetAxis(std::string_view axis) const {
    auto held = std::find_if(axes_.begin(), axes_.end(), [&](const HeldAxis& a) { return a.name == axis; });
    if (held == axes_.end() || held->value == 0) return 0;
    return AxisShown(axis) ? held->value : 0;
}

bool InputSystem::HasButtonControl(std::string_view button) const {
    return AnyControl(buttons_, [&](const TouchButton& c) { return c.buttonName == button; });
}

bool InputSystem::ButtonShown(std::string_view button) const {
    return AnyControl(buttons_, [&](const TouchButton& c) { return c.buttonName == button && c.shown(); });
}

bool InputSystem::HasAxisControl(std::string_view axis) const {
    return AnyControl(joysticks_, [&](const TouchJoystick& c) { return c.Owns(axis); });
}

bool InputSystem::AxisShown(std::string_view axis) const {
    return AnyControl(joysticks_, [&](const TouchJoystick& c) { return c.Owns(axis) && c.shown(); });
}

namespace {
std::string_view Refusal(bool shown, bool owned) {
    return shown ? "" : owned ? "its control is hidden" : "no control owns it";
}
}  // namespace

std::string_view InputSystem::ButtonRefusal(std::string_view button) const {
    return Refusal(ButtonShown(button), HasButtonControl(button));
}

std::string_view InputSystem::AxisRefusal(std::string_view axis) const {
    return Refusal(AxisShown(axis), HasAxisControl(axis));
}

void InputSystem::Register(TouchButton& control) { buttons_.emplace_back(control); }
void InputSystem::Register(TouchJoystick& control) { joysticks_.emplace_back(control); }

}  // namespace engine
