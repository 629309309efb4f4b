/*
 * Puts IsTouchable() in front of onClick; a click with no receivers still returns true.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
    if (!IsTouchable()) return false;
    onClick.Invoke(*this, "onClick");
    return true;
}

}  // namespace engine
