/*
 * Turns a use of the table into putting down what the hand holds. Use picks a method by the held
 * item's name, and both methods hand their spot and milestone pair to PutOnGuestsTable. That
 * method tests everything first, and only then moves the item, empties the hand and reports.
 */
#include "game/chapters/GuestsTableManaging.h"

#include "game/chapters/SceneOneManager.h"
#include "game/shared/HandCarry.h"
#include "game/shared/HandNames.h"
#include "game/shared/RunningChapter.h"

namespace game {

namespace {
// Both spots are local to the `guestsDrinksOnTable` transform, so they move with it.
constexpr engine::Vector3 kDrinkOnTable{0.33f, 0.24f, -0.13f};
constexpr engine::Vector3 kCakeOnTable{0.4f, 0.235f, -0.5f};
}  // namespace

Interactable::Used GuestsTableManaging::Use(Interactor& by, engine::GameObject& /*target*/) {
    Hand& hand = by.hand();
    // The use counts as taken even when nothing is put down.
    if (!RunningChapter::Is(1) || !hand.IsFull()) return Used::taken;
    if (hand.Holds(HandNames::colaDrink))
        PutDrinkOnTable(hand);
    else if (hand.Holds(HandNames::halloweenCake))
        PutCakeOnTable(hand);
    return Used::taken;
}

Interactable::Prompt GuestsTableManaging::PromptFor(const Hand& hand) const {
    if (hand.Holds(HandNames::colaDrink)) return Prompt::Shown("Put Drink On Table");
    if (hand.Holds(HandNames::halloweenCake)) return Prompt::Shown("Put Cake On Table");
    return Prompt::None();
}

void GuestsTableManaging::PutDrinkOnTable(Hand& hand) {
    PutOnGuestsTable(hand, kDrinkOnTable, 2, 2);
}

void GuestsTableManaging::PutCakeOnTable(Hand& hand) {
    PutOnGuestsTable(hand, kCakeOnTable, 4, 0);
}

void GuestsTableManaging::PutOnGuestsTable(Hand& hand, const engine::Vector3& localPosition, int groupIndex,
                                           int stoneIndex) {
    SceneOneManager* chapter = SceneOneManager::instance.get();
    engine::GameObject* place = chapter ? chapter->guestsDrinksOnTable.get() : nullptr;
    engine::GameObject* item = hand.lastHandledItem().get();
    if (!place || !item) return;
    // Asked before anything changes, so a refusal leaves both the hand and the item as they were.
    if (!RunningChapter::TakesMilestoneNow(1, groupIndex, stoneIndex)) return;
    HandCarry::PutDown(*item, place->transform(), localPosition);
    // The hand is emptied before the report, so whatever answers the milestone finds the item on
    // the table and the hand free.
    hand.Empty();
    RunningChapter::Report(1, groupIndex, stoneIndex);
}

}  // namespace game
