/*
 * Supplies the bat's name, interaction places and texts to CarriedItem, and adds a chapter report
 * on each pick and a swing made of two chained turns.
 */
#include "game/items/BaseBatManaging.h"

#include "game/shared/HandNames.h"

#include "engine/presentation/TweenSystem.h"
#include "game/shared/RunningChapter.h"

namespace game {

namespace {
constexpr CarriedItem::Carrying kCarrying{
    .handName = HandNames::baseballBat,
    .place = {.use = 60, .prompt = 70},
    .pickText = "Pick Baseball Bat",
    .refusalUnlessFree = "can't pick 2 items",
};
// Local angles at the far end of the swing; about the vertical axis they go from the held 26
// degrees to -9.75, a difference of 35.75.
constexpr engine::Vector3 kSwingEuler{-10.88f, -9.75f, -25.71f};
constexpr float kSwingHalfSeconds = 0.15f;
}  // namespace

BaseBatManaging::BaseBatManaging() : CarriedItem(kCarrying) {}

void BaseBatManaging::PickTheBaseBallBat(engine::Ref<engine::Transform> hand) {
    PickIntoHand(hand, heldLocalPosition, heldLocalEuler, kGlideSeconds);
    CheckLevelProgress();
}

// A drop ends a swing under way (see HandCarry::Release): its second half never starts.
void BaseBatManaging::DropTheBaseBallBat() {
    DropFromHand();
}

void BaseBatManaging::SimulateTaping() {
    // The return waits for completion, since both turns drive the same rotation.
    engine::TweenSystem::Rotate(transform(), kSwingEuler, kSwingHalfSeconds, engine::TweenSpace::Local)
        .OnComplete(*this, [this] { RestoreSwingRotation(); });
}

void BaseBatManaging::CheckLevelProgress() {
    RunningChapter::Report(2, 3, 0);
}

void BaseBatManaging::RestoreSwingRotation() {
    // Aims at the fixed held pose, not at the angles the swing began from, so a swing started
    // during another still returns to the grip.
    engine::TweenSystem::Rotate(transform(), heldLocalEuler, kSwingHalfSeconds, engine::TweenSpace::Local);
}

}  // namespace game
