/*
 * Sets up the milk bottle as a carried item and follows each shared pick with two milestone
 * reports.
 */
#include "game/items/MilkBottleManaging.h"

#include "game/shared/HandNames.h"

#include "game/shared/RunningChapter.h"

namespace game {

namespace {
constexpr CarriedItem::Carrying kCarrying{
    .handName = HandNames::milkBottle,
    .place = {.use = 260, .prompt = 210},
    .pickText = "Pick the Milk Bottle",
};
}  // namespace

MilkBottleManaging::MilkBottleManaging() : CarriedItem(kCarrying) {}

void MilkBottleManaging::PickTheBottle(engine::Ref<engine::Transform> hand) {
    PickIntoHand(hand, heldLocalPosition, heldLocalEuler, kGlideSeconds);
    CheckLevelProgress();
}

void MilkBottleManaging::DropTheBottle() {
    DropFromHand();
}

void MilkBottleManaging::CheckLevelProgress() {
    // The first number is the chapter, 0 for the tutorial and 1 for chapter one; both reports go
    // out whichever is running.
    RunningChapter::Report(0, 0, 0);
    RunningChapter::Report(1, 5, 0);
}

}  // namespace game
