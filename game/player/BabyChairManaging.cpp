/*
 * Seats a baby through the shared furniture placement, then marks the chair full; the reference is
 * dereferenced at once, so it must be live.
 */
#include "game/player/BabyChairManaging.h"

#include "game/player/BabyController.h"
#include "game/player/BabyFurniturePlacement.h"

namespace game {

void BabyChairManaging::PutDownTheBaby(engine::Ref<BabyController> baby) {
    BabyFurniturePlacement::Place(*baby, {"SitOnTable", 0.15f, babyPosition, babyEulers});
    chairIsFull = true;
}

}  // namespace game
