#pragma once
// What the interactive widgets (button, toggle, slider) share: the interactable flag, and the rule for when a
// touch reaches them.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScreenOverlay.h"

namespace engine {

class Selectable : public Component {
    NV_COMPONENT(Selectable, Component)

public:
    // A touch reaches the widget only while it is interactable, enabled, on screen (active in hierarchy) and
    // not under a shown full-screen panel.
    bool IsTouchable() const {
        return interactable && enabled() && gameObject().activeInHierarchy() &&
               !ScreenOverlay::CoverOf(gameObject());
    }

    bool interactable = true;

protected:
    Selectable() = default;
};

}  // namespace engine
