/*
 * Click() flips through SetIsOn(), so it notifies as a set does.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // Stored first, so receivers reading isOn() see the new state.
    isOn_ = on;
    onValueChanged.Invoke(*this, "onValueChanged", on);
}

bool Toggle::Click() {
    if (!IsTouchable()) return false;
    SetIsOn(!isOn_);
    return true;
}

}  // namespace engine
