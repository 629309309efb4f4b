/*
 * Lays the carried baby in the bed when the player uses it. Use leaves the checks and the emptying
 * of the hand to BabyFurniturePlacement::TakeFromHand, whose callback places the baby and then
 * tells it which bed holds it. A set isBabyOnBed makes TakeFromHand keep a second baby in the
 * hand.
 */
#include "game/house/BabyBedManaging.h"

#include "game/babies/BabyController.h"
#include "game/house/BabyFurniturePlacement.h"
#include "game/shared/RunningChapter.h"

namespace game {

// The reference is dereferenced untested, so it must point to a baby.
void BabyBedManaging::PutTheBabyInBed(engine::Ref<BabyController> baby) {
    BabyController& laid = *baby;
    BabyFurniturePlacement::Place(laid, {"LayOnBed", 0.05f, babyPosition, babyEulers});
    isBabyOnBed = true;
    // Chapter two's bedtime: the sleeping baby no longer follows the player with its head.
    if (RunningChapter::Is(2)) laid.ControlRigTargetFollower(0);
    CheckLevelProgress();
}

void BabyBedManaging::CheckLevelProgress() {
    RunningChapter::Report(0, 1, 0);
    RunningChapter::Report(2, 6, 1);
}

Interactable::Used BabyBedManaging::Use(Interactor& by, engine::GameObject& /*target*/) {
    return BabyFurniturePlacement::TakeFromHand(by.hand(), isBabyOnBed,
                                                [this](engine::Ref<BabyController> baby) {
                                                    PutTheBabyInBed(baby);
                                                    baby->DeclareBabyOnLittleBed(*this);
                                                });
}

}  // namespace game
