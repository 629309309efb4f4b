#pragma once
// Scene content standing in for the main menu until that scene exists: the main-menu scene holds this and the
// start-up initialiser, which starts its flow on the first visit of a run; on a later visit it starts itself.
// Its flow continues the saved chapter at once, as the menu's play button would: "Last_LevelPROG" when it
// holds a chapter's build index (2 to 5), the tutorial otherwise, so a damaged value never loads another
// scene. It goes when the main-menu scene comes.
#include "engine/core/Component.h"

namespace scenes {

class StartFlowStandIn final : public engine::Component {
    NV_COMPONENT(StartFlowStandIn, engine::Component)

public:
    StartFlowStandIn() = default;

    static constexpr const char* kLastLevelKey = "Last_LevelPROG";
    static constexpr int kFirstChapterScene = 2;
    static constexpr int kLastChapterScene = 5;

    // Loads the chapter to continue; once per visit.
    void StartMainMenuFlow();
    static int ChapterToContinue();

protected:
    void Start() override;

private:
    bool _flowStarted = false;
};

}  // namespace scenes
