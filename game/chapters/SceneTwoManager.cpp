#include "game/chapters/SceneTwoManager.h"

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
}  // namespace

SceneTwoManager::SceneTwoManager() : ChapterManager(kChapterTwo) {}

void SceneTwoManager::Awake() {}

void SceneTwoManager::Start() {}

void SceneTwoManager::ValidateMilestone(int /*groupIndex*/, int /*stoneIndex*/) {}

void SceneTwoManager::OnIntroEnded() {}

}  // namespace game
