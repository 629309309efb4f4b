/*
 * Passes a bat strike on the picture to chapter three's manager, along with the hand's last
 * handled item; without the bat the use is taken with no effect.
 */
#include "game/chapters/SecretPictureManaging.h"

#include "game/chapters/SceneThreeManager.h"

namespace game {

Interactable::Used SecretPictureManaging::Use(Interactor& by, engine::GameObject& /*target*/) {
    const Hand& hand = by.hand();
    if (!hand.Holds(HandNames::baseballBat)) return Used::taken;
    if (SceneThreeManager* chapter = SceneThreeManager::instance.get())
        chapter->TriggerSpecialDoorFoundEvt(hand.lastHandledItem());
    return Used::taken;
}

}  // namespace game
