#include "game/chapters/SceneThreeManager.h"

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
}  // namespace

SceneThreeManager::SceneThreeManager() : ChapterManager(kChapterThree) {}

void SceneThreeManager::Awake() {}

void SceneThreeManager::Start() {}

void SceneThreeManager::ValidateMilestone(int /*groupIndex*/, int /*stoneIndex*/) {}

void SceneThreeManager::TriggerSpecialScaryScene() {}

void SceneThreeManager::TriggerSpecialDoorFoundEvt(engine::Ref<engine::GameObject> /*bat*/) {}

void SceneThreeManager::TriggerFireShutDownEvt(engine::Ref<SecretPCManager> /*pc*/,
                                               engine::Ref<ExtinguisherManaging> /*extinguisher*/) {}

void SceneThreeManager::BabyHealedLastStep(engine::Ref<BabyController> /*baby*/) {}

void SceneThreeManager::OnIntroEnded() {}

}  // namespace game
