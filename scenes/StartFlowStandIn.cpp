/*
 * Loads the saved chapter once, either from its own Start or when StartMainMenuFlow is called from
 * outside, whichever comes first.
 */
#include "scenes/StartFlowStandIn.h"

#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/AfterConsentsSystemsInitializers.h"

namespace scenes {

void StartFlowStandIn::Start() {
    const auto* startUp = game::AfterConsentsSystemsInitializers::Instance.get();
    if (!startUp || startUp->SystemsHaveBeenInitialized) StartMainMenuFlow();
}

void StartFlowStandIn::StartMainMenuFlow() {
    if (_flowStarted) return;
    _flowStarted = true;
    engine::SceneManager::LoadScene(ChapterToContinue());
}

int StartFlowStandIn::ChapterToContinue() {
    const int saved = engine::PlayerPrefs::GetInt(kLastLevelKey, kFirstChapterScene);
    // Both ends count as valid: a saved 5 loads scene 5, while 1 or 6 gives 2.
    return saved >= kFirstChapterScene && saved <= kLastChapterScene ? saved : kFirstChapterScene;
}

}  // namespace scenes
