#pragma once
// The touch-control state of the engine: named virtual axes and buttons, and the on-screen controls that own
// them. A button press is queued by the driver (the console, a test) and delivered at the start of the next
// frame (step 2), where GetButtonDown sees it for exactly that frame. A press or an axis counts only while
// one of its controls is shown: the player cannot touch what is not on screen, which is how the game forbids
// an action by hiding its control. Game code calls TouchInput (TouchInput.h), not this class.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class TouchButton;
class TouchJoystick;

class InputSystem final : public EngineSystem {
public:
    int order() const override { return -100; }
    void BeginFrame() override;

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

    // Whether a control of that button (axis) exists, and whether one is shown.
    bool HasButtonControl(std::string_view button) const;
    bool ButtonShown(std::string_view button) const;
    bool HasAxisControl(std::string_view axis) const;
    bool AxisShown(std::string_view axis) const;
    // Why a press (a held axis) does not count now: "its control is hidden", "no control owns it", or "" when
    // it counts.
    std::string_view ButtonRefusal(std::string_view button) const;
    std::string_view AxisRefusal(std::string_view axis) const;

    // Called by the controls when they are made.
    void Register(TouchButton& control);
    void Register(TouchJoystick& control);

private:
    struct HeldAxis {
        std::string name;
        float value = 0;
    };

    std::vector<Ref<TouchButton>> buttons_;
    std::vector<Ref<TouchJoystick>> joysticks_;
    std::vector<HeldAxis> axes_;
    std::set<std::string, std::less<>> queued_;
    std::set<std::string, std::less<>> down_;
    std::set<std::string, std::less<>> up_;
};

}  // namespace engine
