#include "game/items/CakeManaging.h"

#include "game/shared/HandNames.h"

namespace game {

namespace {
constexpr CarriedItem::Carrying kCarrying{
    .handName = HandNames::halloweenCake,
    .place = {.use = 110, .prompt = 90},
    .pickText = "Pick the Cake",
    .refusalUnlessFree = "can't pick 2 items at once",
};
}  // namespace

CakeManaging::CakeManaging() : CarriedItem(kCarrying) {}

void CakeManaging::PickTheCake(engine::Ref<engine::Transform> hand) {
    PickIntoHand(hand, heldLocalPosition, heldLocalEuler, kGlideSeconds);
    CheckLevelProgress();
}

void CakeManaging::DropTheCake() {
    DropFromHand();
}

void CakeManaging::CheckLevelProgress() {
    // Reported when it is put on the guests' table, not when it is picked.
}

}  // namespace game
