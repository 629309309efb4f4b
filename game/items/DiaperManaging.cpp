#include "game/items/DiaperManaging.h"

#include "game/shared/RunningChapter.h"

namespace game {

bool DiaperManaging::PickTheDiaper(engine::Ref<engine::Transform> hand) {
    PickIntoHand(hand, heldLocalPosition, heldLocalEuler, kSmallGlideSeconds);
    CheckLevelProgress();
    return true;
}

void DiaperManaging::DropTheDiaper() {
    DropFromHand();
}

void DiaperManaging::CheckLevelProgress() {
    RunningChapter::Report(1, 5, 3);
}

}  // namespace game
