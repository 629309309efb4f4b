#pragma once
// Scene content standing in for the main menu until that scene exists: the main-menu scene
// holds this; it starts the remote configuration's fetch, as the main menu's
// start-up initialiser will, and loads the tutorial at once, as the main menu would for a first run (the
// saved chapter starts at the tutorial). It goes when the main-menu scene comes.
#include "engine/core/Component.h"

namespace scenes {

class StartFlowStandIn final : public engine::Component {
    NV_COMPONENT(StartFlowStandIn, engine::Component)

public:
    StartFlowStandIn() = default;

    int firstChapterScene = 2;

protected:
    void Start() override;
};

}  // namespace scenes
