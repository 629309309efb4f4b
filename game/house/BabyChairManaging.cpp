/*
 * Seats the carried baby: TakeFromHand checks the hand and chairIsFull, then the callback seats
 * the baby and tells it which chair holds it.
 */
#include "game/house/BabyChairManaging.h"

#include "game/babies/BabyController.h"
#include "game/house/BabyFurniturePlacement.h"

namespace game {

// Does not tell the baby about the chair; that step is in Use's callback.
void BabyChairManaging::PutDownTheBaby(engine::Ref<BabyController> baby) {
    BabyFurniturePlacement::Place(*baby, {"SitOnTable", 0.15f, babyPosition, babyEulers});
    chairIsFull = true;
}

Interactable::Used BabyChairManaging::Use(Interactor& by, engine::GameObject& /*target*/) {
    return BabyFurniturePlacement::TakeFromHand(by.hand(), chairIsFull,
                                                [this](engine::Ref<BabyController> baby) {
                                                    PutDownTheBaby(baby);
                                                    baby->DeclareBabyOnChair(*this);
                                                });
}

}  // namespace game
