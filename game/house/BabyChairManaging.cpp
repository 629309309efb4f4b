#include "game/house/BabyChairManaging.h"

#include "game/babies/BabyController.h"
#include "game/house/BabyFurniturePlacement.h"

namespace game {

void BabyChairManaging::PutDownTheBaby(engine::Ref<BabyController> baby) {
    BabyFurniturePlacement::Place(*baby, {"SitOnTable", 0.15f, babyPosition, babyEulers});
    chairIsFull = true;
}

}  // namespace game
