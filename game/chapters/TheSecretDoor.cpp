#include "game/chapters/TheSecretDoor.h"

#include "game/chapters/SceneThreeManager.h"
#include "game/shared/RunningChapter.h"

namespace game {

void TheSecretDoor::GoToTheSecretRoom() {
    if (!RunningChapter::Is(3) || !accessIsON) return;
    SceneThreeManager* chapter = SceneThreeManager::instance.get();
    if (!chapter) return;
    if (isEntryDoor)
        chapter->AccessTheSecretRoom();
    else
        chapter->GetOutOfTheSecretRoom();
}

}  // namespace game
