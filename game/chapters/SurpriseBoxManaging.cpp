/*
 * Hands a use of the package to chapter one's manager while that chapter runs; otherwise the use
 * is taken with no effect.
 */
#include "game/chapters/SurpriseBoxManaging.h"

#include "game/chapters/SceneOneManager.h"
#include "game/shared/RunningChapter.h"

namespace game {

Interactable::Used SurpriseBoxManaging::Use(Interactor& /*by*/, engine::GameObject& /*target*/) {
    if (!RunningChapter::Is(1)) return Used::taken;
    if (SceneOneManager* chapter = SceneOneManager::instance.get()) chapter->TriggerSurpriseBoxOpeningEvt();
    return Used::taken;
}

}  // namespace game
