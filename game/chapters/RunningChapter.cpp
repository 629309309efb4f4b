/*
 * Takes the running chapter from the live player controller on each call and keeps no state of its
 * own. Report passes a milestone on only when the number matches and the manager exists; the
 * manager then applies its own step check.
 */
#include "game/chapters/RunningChapter.h"

#include "game/chapters/SceneOneManager.h"
#include "game/chapters/SceneThreeManager.h"
#include "game/chapters/SceneTwoManager.h"
#include "game/chapters/TutoSceneManager.h"
#include "game/player/PlayerController.h"

namespace game {

std::optional<int> RunningChapter::Number() {
    if (auto* player = PlayerController::instance.get()) return player->levelNumber;
    return std::nullopt;
}

bool RunningChapter::Is(int levelNumber) {
    // An empty optional equals no number, so without a player this is false even for 0, the
    // tutorial.
    return Number() == levelNumber;
}

ChapterManager* RunningChapter::Manager(int levelNumber) {
    switch (levelNumber) {
        case 0:
            // The switch picks by number alone; whether that chapter is running is for Is to tell.
            return TutoSceneManager::instance.get();
        case 1:
            return SceneOneManager::instance.get();
        case 2:
            return SceneTwoManager::instance.get();
        case 3:
            return SceneThreeManager::instance.get();
        default:
            return nullptr;
    }
}

void RunningChapter::Report(int levelNumber, int groupIndex, int stoneIndex) {
    if (!Is(levelNumber)) return;
    if (ChapterManager* manager = Manager(levelNumber)) manager->ValidateMilestone(groupIndex, stoneIndex);
}

}  // namespace game
