/*
 * Turns a use of the desk in chapter two into one of two actions, chosen by what the hand holds:
 * steak is laid on the desk, medicine is told to merge itself with the steak. The merge itself
 * belongs to MedicineManaging.
 */
#include "game/house/KitchenDeskManaging.h"

#include "game/items/MedicineManaging.h"
#include "game/shared/HandCarry.h"
#include "game/shared/HandNames.h"
#include "game/shared/Layers.h"
#include "game/shared/RunningChapter.h"

namespace game {

namespace {
constexpr engine::Vector3 kSteakOnDesk{0, 0.04f, 0};
}  // namespace

Interactable::Used KitchenDeskManaging::Use(Interactor& by, engine::GameObject& /*target*/) {
    Hand& hand = by.hand();
    // Outside chapter two or with an empty hand nothing happens, yet the use still counts as
    // taken.
    if (!RunningChapter::Is(2) || !hand.IsFull()) return Used::taken;
    if (hand.Holds(HandNames::meatSteack)) PutSteakOnDesk(hand);
    if (hand.Holds(HandNames::medecineBox))
        if (auto* medicine = hand.Held<MedicineManaging>()) medicine->MergeMedicineWithSteak();
    return Used::taken;
}

Interactable::Prompt KitchenDeskManaging::PromptFor(const Hand& hand) const {
    if (hand.Holds(HandNames::meatSteack)) return Prompt::Shown("Put steak on desk");
    if (hand.Holds(HandNames::medecineBox)) return Prompt::Shown("Merge with steak");
    return Prompt::None();
}

void KitchenDeskManaging::PutSteakOnDesk(Hand& hand) {
    engine::GameObject* steak = hand.lastHandledItem().get();
    // Without an item the hand is not emptied and no milestone is sent.
    if (!steak) return;
    HandCarry::PutDown(*steak, transform(), kSteakOnDesk);
    steak->layer = Layers::interactable;
    hand.Empty();
    RunningChapter::ReportTo(2, 1, 1);
}

}  // namespace game
