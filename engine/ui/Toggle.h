#pragma once
// A UI check box. Setting a different state runs `onValueChanged` with the new state; SetIsOnWithoutNotify
// changes it silently. A click flips it, under the same rule as a button's.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle final : public Selectable {
    NV_COMPONENT(Toggle, Selectable)

public:
    explicit Toggle(bool on = false) : isOn_(on) {}

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    void AddBinding(MethodBinding binding) { onValueChanged.AddBinding(std::move(binding)); }
    // False, with nothing changed, when the toggle cannot be touched.
    bool Click();

    UiEvent<bool> onValueChanged;

private:
    bool isOn_;
};

}  // namespace engine
