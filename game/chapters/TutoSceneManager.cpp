#include "game/chapters/TutoSceneManager.h"

namespace game {

namespace {
constexpr ChapterProfile kTutorial{
    .milestoneEvent = "Milestones_00",
    .levelValue = "Tuto_Scene",
    .levelStartAtIntroEnd = false,
    .usesAutoInterstitials = false,
    .endFirstDelay = 3,
    .endSecondDelay = 3.5,
    .asksForRating = false,
    .continueSceneIndex = 3,
    .nextSceneIndex = 3,
};
}  // namespace

TutoSceneManager::TutoSceneManager() : ChapterManager(kTutorial) {}

void TutoSceneManager::Awake() {}

void TutoSceneManager::Start() {}

void TutoSceneManager::ValidateMilestone(int /*groupIndex*/, int /*stoneIndex*/) {}

void TutoSceneManager::HandleOnTutorialTimeLineEndEvt() {}

void TutoSceneManager::OnIntroEnded() {}

}  // namespace game
