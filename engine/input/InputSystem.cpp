/*
 * Keeps named button presses and axis values, and checks them against the registered controls that
 * own those names. A press is checked once, when PressButton puts it in queued_; BeginFrame then
 * moves it to down_ and a frame later to up_. An axis value is stored whatever the controls are,
 * and GetAxis checks them at each read. Controls and panels are held as Refs: the queries skip
 * those that have become empty, and BeginFrame removes them.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchJoystick.h"
#include "engine/ui/ScreenOverlay.h"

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
    // The order matters: down_ has to move on before queued_ replaces it. A press queued during
    // frame 5 is down in frame 6 and up in frame 7.
    up_ = std::move(down_);
    down_ = std::move(queued_);
    // A moved-from set has no guaranteed content, so it is emptied explicitly; otherwise old
    // presses could be delivered again.
    queued_.clear();
    Prune(buttons_);
    Prune(joysticks_);
    Prune(overlays_);
}

// Held axes are not touched here, so they carry over into the new scene.
void InputSystem::OnSceneLoaded(Scene& /*scene*/) {
    queued_.clear();
    down_.clear();
    // Until Pump sets this again, ButtonRefusal turns every press away. AxisRefusal does not look
    // at it.
    sceneShown_ = false;
}

bool InputSystem::PressButton(std::string_view button) {
    if (const std::string refusal = ButtonRefusal(button); !refusal.empty()) {
        Log::Warning("Press of button '" + std::string(button) + "' ignored: " + refusal);
        return false;
    }
    // A set, so several presses of one button before the next frame count as one.
    queued_.emplace(button);
    return true;
}

bool InputSystem::SetAxis(std::string_view axis, float value) {
    // Refused before axes_ is touched, so an earlier value of the axis stays held.
    if (!std::isfinite(value)) {
        Log::Warning("Axis '" + std::string(axis) + "' not set: the value is not a number");
        return false;
    }
    auto held = std::find_if(axes_.begin(), axes_.end(), [&](const HeldAxis& a) { return a.name == axis; });
    if (held == axes_.end())
        axes_.push_back({std::string(axis), value});
    else
        held->value = value;
    const std::string refusal = AxisRefusal(axis);
    // Setting 0 succeeds whatever the controls are, since an axis without a reachable control
    // reads 0 anyway.
    if (value == 0 || refusal.empty()) return true;
    Log::Warning("Axis '" + std::string(axis) + "' held, but " + refusal);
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
    return AnyControl(buttons_, [&](const TouchButton& c) { return c.buttonName == button && Reachable(c); });
}

bool InputSystem::HasAxisControl(std::string_view axis) const {
    return AnyControl(joysticks_, [&](const TouchJoystick& c) { return c.Owns(axis); });
}

bool InputSystem::AxisShown(std::string_view axis) const {
    return AnyControl(joysticks_, [&](const TouchJoystick& c) { return c.Owns(axis) && Reachable(c); });
}

template <class Control>
bool InputSystem::Reachable(const Control& control) const {
    return control.shown() && !CoverOf(control.gameObject());
}

// Why no control of a name takes a touch, the nearest reason first: one is shown but covered, one exists but
// is hidden, none exists.
template <class Control, class Pred>
std::string InputSystem::Refusal(const std::vector<Ref<Control>>& controls, Pred owns) const {
    bool owned = false;
    // Remembered instead of returned at once, because a later control of the same name may be
    // uncovered, and then the answer is "". With one control hidden and another covered, the panel
    // is the reason given.
    const ScreenOverlay* firstCover = nullptr;
    for (const Ref<Control>& ref : controls) {
        const Control* c = ref.get();
        if (!c || !owns(*c)) continue;
        owned = true;
        if (!c->shown()) continue;
        const ScreenOverlay* cover = CoverOf(c->gameObject());
        if (!cover) return "";
        if (!firstCover) firstCover = cover;
    }
    if (firstCover) return "its control is covered by the panel '" + firstCover->gameObject().name + "'";
    return owned ? "its control is hidden" : "no control owns it";
}

std::string InputSystem::ButtonRefusal(std::string_view button) const {
    if (!sceneShown_) return "the scene has not shown its first frame";
    return Refusal(buttons_, [&](const TouchButton& c) { return c.buttonName == button; });
}

std::string InputSystem::AxisRefusal(std::string_view axis) const {
    return Refusal(joysticks_, [&](const TouchJoystick& c) { return c.Owns(axis); });
}

const ScreenOverlay* InputSystem::CoverOf(const GameObject& control) const {
    // With several covering panels the one registered first is returned, which need not be the
    // topmost.
    for (const Ref<ScreenOverlay>& ref : overlays_)
        if (const ScreenOverlay* panel = ref.get(); panel && panel->Covers(control)) return panel;
    return nullptr;
}

// Nothing here undoes a registration: Prune drops the entry in the first BeginFrame after its Ref
// has become empty.
void InputSystem::Register(TouchButton& control) {
    buttons_.emplace_back(control);
}
void InputSystem::Register(TouchJoystick& control) {
    joysticks_.emplace_back(control);
}
void InputSystem::Register(ScreenOverlay& panel) {
    overlays_.emplace_back(panel);
}

}  // namespace engine
