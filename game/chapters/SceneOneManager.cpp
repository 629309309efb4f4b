#include "game/chapters/SceneOneManager.h"

#include "game/chapters/HintsManagerSCOne.h"

namespace game {

namespace {
constexpr ChapterProfile kChapterOne{
    .milestoneEvent = "Milestones_01",
    .levelValue = "Level_1",
    .endFirstDelay = 10,
    .endSecondDelay = 5,
    .continueSceneIndex = 4,
    .nextSceneIndex = 4,
};
constexpr float kIntroDelay = 5;
}  // namespace

SceneOneManager::SceneOneManager() : ChapterManager(kChapterOne) {}

void SceneOneManager::Awake() {
    if (!instance) instance = this;
    // Chapter one's intro runs from creation; the player is free meanwhile.
    StartRoutine(IntroRoutine(kIntroDelay));
}

void SceneOneManager::Start() {
    ArrangeAutoInterstitials();
}

void SceneOneManager::ValidateMilestone(int /*groupIndex*/, int /*stoneIndex*/) {}

void SceneOneManager::TriggerSurpriseBoxOpeningEvt() {}

void SceneOneManager::SpecialTurnLightsOFF() {}

void SceneOneManager::TriggerDoorOpenEvt() {
    // The screwdrivers and the fourth cut scene come with the chapter's chain.
}

void SceneOneManager::OnIntroEnded() {
    // The phone's first ring joins this opening with the chapter's chain.
    SetOnDuty(Line(0));
    Switch(instructionsPanel, true);
}

void SceneOneManager::RequestHint(int groupIndex, int stoneIndex) {
    if (auto* hints = HintsManagerSCOne::instance.get()) hints->CheckIfHintAvailable(groupIndex, stoneIndex);
}

}  // namespace game
