#pragma once
// Marks a panel as one that fills the screen (the pause panel, the settings panel, the win panel, pop-ups,
// countdowns): while it is shown, it takes every touch meant for what lies beneath it, as an overlay does on
// a phone. Beneath means drawn before it: earlier in the hierarchy (roots in creation order, children in
// sibling order, a parent before its children), outside the panel itself. The panel's own widgets, and
// anything drawn after it, still take touches. A scene marks a panel with
// `panel.AddComponent<engine::ScreenOverlay>()`.
#include "engine/core/Component.h"

namespace engine {

class ScreenOverlay final : public Component {
    NV_COMPONENT(ScreenOverlay, Component)

public:
    ScreenOverlay();

    // Shown on screen: enabled and on an object active in hierarchy.
    bool shown() const;
    // Whether this panel, as it stands now, takes the touches meant for `control`.
    bool Covers(const GameObject& control) const;
    // The shown panel that takes the touches meant for `control`, or nullptr when a touch reaches it.
    static const ScreenOverlay* CoverOf(const GameObject& control);
};

}  // namespace engine
