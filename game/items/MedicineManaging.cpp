/*
 * Carries the medicine box through the shared pick and drop, reports each pick, and uses the box
 * up when it is merged into the steak.
 */
#include "game/items/MedicineManaging.h"

#include "engine/core/Engine.h"
#include "game/shared/HandCarry.h"
#include "game/shared/HandNames.h"

#include "game/shared/RunningChapter.h"

namespace game {

namespace {
constexpr CarriedItem::Carrying kCarrying{
    .handName = HandNames::medecineBox,
    .place = {.use = 80, .prompt = 260},
    .pickText = "Pick the Medecine",
};
}  // namespace

MedicineManaging::MedicineManaging() : CarriedItem(kCarrying) {}

void MedicineManaging::PickTheMedecine(engine::Ref<engine::Transform> hand) {
    PickIntoHand(hand, heldLocalPosition, heldLocalEuler, kGlideSeconds);
    CheckLevelProgress();
}

void MedicineManaging::MergeMedicineWithSteak() {
    // Tested before anything changes: if (2, 1, 3) is not wanted now, no sound plays and the box
    // stays.
    if (!RunningChapter::TakesMilestoneNow(2, 1, 3)) return;
    HandCarry::PlayPickSound();
    engine::Destroy(gameObject());
    HandCarry::DeclareHandEmpty();
    // Sent last, so the hand is already declared empty when the chapter reacts.
    RunningChapter::ReportTo(2, 1, 3);
}

void MedicineManaging::DropTheMedecine() {
    DropFromHand();
}

void MedicineManaging::CheckLevelProgress() {
    RunningChapter::Report(2, 1, 2);
}

}  // namespace game
