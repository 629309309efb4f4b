#include "game/items/SteakManaging.h"

#include "game/shared/RunningChapter.h"

namespace game {

void SteakManaging::PickTheSteak(engine::Ref<engine::Transform> hand) {
    PickIntoHand(hand, heldLocalPosition, heldLocalEuler, kGlideSeconds);
    CheckLevelProgress();
}

void SteakManaging::DropTheSteak() {
    DropFromHand();
}

void SteakManaging::CheckLevelProgress() {
    RunningChapter::Report(2, 1, 0);
}

}  // namespace game
