/*
 * Gives CarriedItem the drink's hand name, places and prompt texts, and follows the shared pick
 * with a milestone report.
 */
#include "game/items/ColaManaging.h"

#include "game/shared/HandNames.h"

#include "game/shared/RunningChapter.h"

namespace game {

namespace {
// The refusal text is not empty, so CarriedItem::PromptFor goes through PickIfFree instead of
// PickUnlessFull.
constexpr CarriedItem::Carrying kCarrying{
    .handName = HandNames::colaDrink,
    .place = {.use = 50, .prompt = 60},
    .pickText = "Pick the Drink",
    .refusalUnlessFree = "can't pick 2 items at once",
};
}  // namespace

ColaManaging::ColaManaging() : CarriedItem(kCarrying) {}

void ColaManaging::PickTheBottle(engine::Ref<engine::Transform> hand) {
    PickIntoHand(hand, heldLocalPosition, heldLocalEuler, kGlideSeconds);
    CheckLevelProgress();
}

void ColaManaging::DropTheBottle() {
    DropFromHand();
}

void ColaManaging::CheckLevelProgress() {
    RunningChapter::Report(1, 2, 1);
}

}  // namespace game
