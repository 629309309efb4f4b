/*
 * Lays the carried baby on the changing table and reports a milestone of chapter one. Use goes
 * through TakeFromHand, which runs the callback when a baby is in the hand and changingDeskIsFull
 * is false.
 */
#include "game/house/ChangingTableManaging.h"

#include "game/babies/BabyController.h"
#include "game/house/BabyFurniturePlacement.h"
#include "game/shared/RunningChapter.h"

namespace game {

void ChangingTableManaging::PutBabyOnChangingDesk(engine::Ref<BabyController> baby) {
    BabyFurniturePlacement::Place(*baby, {"LayOnChangeDesk", 0.1f, babyPosition, babyEulers});
    changingDeskIsFull = true;
    CheckLevelProgress();
}

void ChangingTableManaging::CheckLevelProgress() {
    RunningChapter::Report(1, 5, 2);
}

Interactable::Used ChangingTableManaging::Use(Interactor& by, engine::GameObject& /*target*/) {
    return BabyFurniturePlacement::TakeFromHand(by.hand(), changingDeskIsFull,
                                                [this](engine::Ref<BabyController> baby) {
                                                    PutBabyOnChangingDesk(baby);
                                                    // Comes last: the baby is already placed, the table
                                                    // marked full and the progress reported when the
                                                    // baby learns which table holds it.
                                                    baby->DeclareBabyOnChangingDesk(*this);
                                                });
}

}  // namespace game
