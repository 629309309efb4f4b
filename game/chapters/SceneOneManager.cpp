#include "game/chapters/SceneOneManager.h"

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
}  // namespace

SceneOneManager::SceneOneManager() : ChapterManager(kChapterOne) {}

void SceneOneManager::Awake() {}

void SceneOneManager::ValidateMilestone(int /*groupIndex*/, int /*stoneIndex*/) {}

void SceneOneManager::TriggerSurpriseBoxOpeningEvt() {}

void SceneOneManager::SpecialTurnLightsOFF() {}

void SceneOneManager::OnIntroEnded() {}

}  // namespace game
