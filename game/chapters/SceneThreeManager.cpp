#include "game/chapters/SceneThreeManager.h"

#include "game/chapters/HintsManagerSCThree.h"

namespace game {

namespace {
constexpr ChapterProfile kChapterThree{
    .milestoneEvent = "Milestones_03",
    .levelValue = "Level_3",
    .endFirstDelay = 0,
    .endSecondDelay = 30,
    .continueSceneIndex = 3,
    .nextSceneIndex = 1,
};
constexpr float kIntroDelay = 5;
}  // namespace

SceneThreeManager::SceneThreeManager() : ChapterManager(kChapterThree) {}

void SceneThreeManager::Awake() {
    if (!instance) instance = this;
}

void SceneThreeManager::Start() {
    // The sofa, the cage and the girls on the bed are set up here with the chapter's chain.
    StartRoutine(IntroRoutine(kIntroDelay));
    ArrangeAutoInterstitials();
}

void SceneThreeManager::ValidateMilestone(int /*groupIndex*/, int /*stoneIndex*/) {}

void SceneThreeManager::TriggerSpecialScaryScene() {}

void SceneThreeManager::TriggerSpecialDoorFoundEvt(engine::Ref<engine::GameObject> /*bat*/) {}

void SceneThreeManager::TriggerFireShutDownEvt(engine::Ref<SecretPCManager> /*pc*/,
                                               engine::Ref<ExtinguisherManaging> /*extinguisher*/) {}

void SceneThreeManager::BabyHealedLastStep(engine::Ref<BabyController> /*baby*/) {}

void SceneThreeManager::TriggerLastCutScene() {
    // The last cut scene comes with the chapter's chain.
}

void SceneThreeManager::ActivateTheSecretDoor() {
    // The secret door and its room come with the chapter's chain.
}

void SceneThreeManager::HandleLastMotherCutSceneEndEvent() {
    StartRoutine(LevelEndRoutine());
}

void SceneThreeManager::OnIntroEnded() {
    // The awakening, the crying and the leave from the sofa come with the chapter's chain.
}

void SceneThreeManager::RequestHint(int groupIndex, int stoneIndex) {
    if (auto* hints = HintsManagerSCThree::instance.get())
        hints->CheckIfHintAvailable(groupIndex, stoneIndex);
}

}  // namespace game
