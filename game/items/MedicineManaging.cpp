#include "game/items/MedicineManaging.h"

#include "game/shared/RunningChapter.h"

namespace game {

void MedicineManaging::PickTheMedecine(engine::Ref<engine::Transform> hand) {
    PickIntoHand(hand, heldLocalPosition, heldLocalEuler, kGlideSeconds);
    CheckLevelProgress();
}

void MedicineManaging::DropTheMedecine() {
    DropFromHand();
}

void MedicineManaging::CheckLevelProgress() {
    RunningChapter::Report(2, 1, 2);
}

}  // namespace game
