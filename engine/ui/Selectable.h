#pragma once
// What the interactive widgets (button, toggle, slider) share: the interactable flag, and the rule for when a
// touch reaches them.
#include "engine/core/Component.h"

namespace engine {

class Selectable : public Component {
    NV_COMPONENT(Selectable, Component)

public:
    // A touch reaches the widget only while it is interactable, enabled and on screen (active in hierarchy).
    bool IsTouchable() const { return interactable && enabled() && gameObject().activeInHierarchy(); }

    bool interactable = true;

protected:
    Selectable() = default;
};

}  // namespace engine
