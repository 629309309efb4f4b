/*
 * Carries the player through the secret room's doors: Use and the prompt follow accessIsON, and
 * isEntryDoor decides whether the manager is asked to bring the player in or out.
 */
#include "game/chapters/TheSecretDoor.h"

#include "game/chapters/SceneThreeManager.h"
#include "game/shared/RunningChapter.h"

namespace game {

void TheSecretDoor::GoToTheSecretRoom() {
    // Tested here as well as in Use, because the method is also bound by name and can be called
    // directly.
    if (!RunningChapter::Is(3) || !accessIsON) return;
    SceneThreeManager* chapter = SceneThreeManager::instance.get();
    if (!chapter) return;
    if (isEntryDoor)
        chapter->AccessTheSecretRoom();
    else
        chapter->GetOutOfTheSecretRoom();
}

Interactable::Used TheSecretDoor::Use(Interactor& /*by*/, engine::GameObject& /*target*/) {
    if (accessIsON) GoToTheSecretRoom();
    return Used::taken;
}

Interactable::Prompt TheSecretDoor::PromptFor(const Hand& /*hand*/) const {
    if (!accessIsON) return Prompt::None();
    return Prompt::Shown(isEntryDoor ? "Go to The Secret Room" : "Leave The Secret Room");
}

}  // namespace game
