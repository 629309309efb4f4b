#include "game/items/CakeManaging.h"

namespace game {

void CakeManaging::PickTheCake(engine::Ref<engine::Transform> hand) {
    PickIntoHand(hand, heldLocalPosition, heldLocalEuler, kGlideSeconds);
    CheckLevelProgress();
}

void CakeManaging::DropTheCake() {
    DropFromHand();
}

void CakeManaging::CheckLevelProgress() {
    // Reported when the interaction manager puts it on the guests' table, not when it is picked.
}

}  // namespace game
