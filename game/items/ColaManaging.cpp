#include "game/items/ColaManaging.h"

#include "game/shared/RunningChapter.h"

namespace game {

void ColaManaging::PickTheBottle(engine::Ref<engine::Transform> hand) {
    PickIntoHand(hand, heldLocalPosition, heldLocalEuler, kGlideSeconds);
    CheckLevelProgress();
}

void ColaManaging::DropTheBottle() {
    DropFromHand();
}

void ColaManaging::CheckLevelProgress() {
    RunningChapter::Report(1, 2, 1);
}

}  // namespace game
