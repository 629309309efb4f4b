/*
 * Lets a free hand pick up the steak and a hand carrying the medicine merge it into the steak. Use
 * and PromptFor settle the medicine case first and leave the rest to CarriedItem.
 */
#include "game/items/SteakManaging.h"

#include "game/items/MedicineManaging.h"
#include "game/shared/HandNames.h"

#include "game/shared/RunningChapter.h"

namespace game {

namespace {
constexpr CarriedItem::Carrying kCarrying{
    .handName = HandNames::meatSteack,
    .place = {.use = 70, .prompt = 250},
    .pickText = "Pick the Steak",
};
}  // namespace

SteakManaging::SteakManaging() : CarriedItem(kCarrying) {}

Interactable::Used SteakManaging::Use(Interactor& by, engine::GameObject& target) {
    Hand& hand = by.hand();
    // A full hand never reaches the pick below. With anything but the medicine nothing happens,
    // yet the answer is still taken, so the use chain stops here.
    if (hand.IsFull()) {
        if (auto* medicine = hand.Holds(HandNames::medecineBox) ? hand.Held<MedicineManaging>() : nullptr)
            medicine->MergeMedicineWithSteak();
        return Used::taken;
    }
    // The base result is not passed on: the steak ends the chain whatever CarriedItem answers.
    CarriedItem::Use(by, target);
    return Used::taken;
}

Interactable::Prompt SteakManaging::PromptFor(const Hand& hand) const {
    if (hand.Holds(HandNames::medecineBox)) return Prompt::Shown("Merge with steak");
    return CarriedItem::PromptFor(hand);
}

void SteakManaging::PickTheSteak(engine::Ref<engine::Transform> hand) {
    PickIntoHand(hand, heldLocalPosition, heldLocalEuler, kGlideSeconds);
    CheckLevelProgress();
}

void SteakManaging::DropTheSteak() {
    DropFromHand();
}

void SteakManaging::CheckLevelProgress() {
    RunningChapter::Report(2, 1, 0);
}

}  // namespace game
