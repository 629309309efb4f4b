#include "game/chapters/SceneTwoManager.h"

#include "game/chapters/HintsManagerSCTwo.h"

namespace game {

namespace {
constexpr ChapterProfile kChapterTwo{
    .milestoneEvent = "Milestones_02",
    .levelValue = "Level_2",
    .endFirstDelay = 10,
    .endSecondDelay = 5,
    .continueSceneIndex = 5,
    .nextSceneIndex = 5,
};
constexpr float kIntroDelay = 5;
}  // namespace

SceneTwoManager::SceneTwoManager() : ChapterManager(kChapterTwo) {}

void SceneTwoManager::Awake() {
    if (!instance) instance = this;
}

void SceneTwoManager::Start() {
    // The babies on the bed and the player on the sofa are set up here with the chapter's chain.
    StartRoutine(IntroRoutine(kIntroDelay));
    ArrangeAutoInterstitials();
}

void SceneTwoManager::ValidateMilestone(int /*groupIndex*/, int /*stoneIndex*/) {}

void SceneTwoManager::PlayTheSpecialTigerMonsterSurprises() {
    // The tigers come with the chapter's chain.
}

void SceneTwoManager::OnIntroEnded() {
    // The awakening, the witch's laugh and the leave from the sofa come with the chapter's chain.
}

void SceneTwoManager::RequestHint(int groupIndex, int stoneIndex) {
    if (auto* hints = HintsManagerSCTwo::instance.get()) hints->CheckIfHintAvailable(groupIndex, stoneIndex);
}

}  // namespace game
