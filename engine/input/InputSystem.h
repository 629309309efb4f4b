#pragma once
// The touch-control state of the engine: named virtual axes and buttons, and the on-screen controls that own
// them. A button press is queued by the driver (the console, a test) and delivered at the start of the next
// frame (step 2), where GetButtonDown sees it for exactly that frame. A press or an axis counts only while
// one of its controls is shown: the player cannot touch what is not on screen, which is how the game forbids
// an action by hiding its control. A shown control under a shown full-screen panel (ScreenOverlay.h) does not
// count either: the panel takes the touch. Nor does a press made before a newly loaded scene has run its
// first frame: nothing of it is on screen yet. Game code calls TouchInput (TouchInput.h), not this class.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;
class ScreenOverlay;
class TouchButton;
class TouchJoystick;

class InputSystem final : public EngineSystem {
public:
    int order() const override { return -100; }
    void BeginFrame() override;
    // Presses of the old screen are dropped with it; the new one takes presses once its first frame ran.
    void OnSceneLoaded(Scene& scene) override;
    void Pump() override { sceneShown_ = true; }

    // Queues a press for the next frame; false (and a warning) when no shown control owns the button.
    bool PressButton(std::string_view button);
    // Holds the axis at `value` until it is set again; false (and a warning) when no shown control owns it,
    // in which case the value is still held and counts once the control is shown.
    bool SetAxis(std::string_view axis, float value);
    // Every held axis back to 0 and every queued press dropped.
    void ReleaseAll();

    float GetAxis(std::string_view axis) const;
    bool GetButtonDown(std::string_view button) const { return down_.contains(button); }
    // A tap: held for the frame in which it went down.
    bool GetButton(std::string_view button) const { return GetButtonDown(button); }
    bool GetButtonUp(std::string_view button) const { return up_.contains(button); }

    // Whether a control of that button (axis) exists, and whether one is shown and not covered by a panel.
    bool HasButtonControl(std::string_view button) const;
    bool ButtonShown(std::string_view button) const;
    bool HasAxisControl(std::string_view axis) const;
    bool AxisShown(std::string_view axis) const;
    // Why a press (a held axis) does not count now: "its control is hidden", "no control owns it", "its
    // control is covered by the panel 'NAME'", "the scene has not shown its first frame", or "" when it
    // counts.
    std::string ButtonRefusal(std::string_view button) const;
    std::string AxisRefusal(std::string_view axis) const;
    // False from a scene load until that scene has run a frame.
    bool sceneShown() const { return sceneShown_; }

    // The shown full-screen panel that takes the touches meant for `control`, or nullptr.
    const ScreenOverlay* CoverOf(const GameObject& control) const;

    // Called by the controls and panels when they are made.
    void Register(TouchButton& control);
    void Register(TouchJoystick& control);
    void Register(ScreenOverlay& panel);

private:
    template <class Control>
    bool Reachable(const Control& control) const;
    template <class Control, class Pred>
    std::string Refusal(const std::vector<Ref<Control>>& controls, Pred owns) const;

    struct HeldAxis {
        std::string name;
        float value = 0;
    };

    std::vector<Ref<TouchButton>> buttons_;
    std::vector<Ref<TouchJoystick>> joysticks_;
    std::vector<Ref<ScreenOverlay>> overlays_;
    std::vector<HeldAxis> axes_;
    std::set<std::string, std::less<>> queued_;
    std::set<std::string, std::less<>> down_;
    std::set<std::string, std::less<>> up_;
    bool sceneShown_ = true;
};

}  // namespace engine
