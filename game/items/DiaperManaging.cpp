/*
 * Makes the diaper a carried item with its own Use, which goes through TakeUnlessFull instead of
 * the base class's free-hand check and passes on the pick's answer.
 */
#include "game/items/DiaperManaging.h"

#include "game/shared/HandNames.h"

#include "game/shared/RunningChapter.h"

namespace game {

namespace {
constexpr CarriedItem::Carrying kCarrying{
    .handName = HandNames::babyDiaper,
    .place = {.use = 270, .prompt = 230},
    .pickText = "Pick the Diaper",
    .onSmallAnchor = true,
};
}  // namespace

DiaperManaging::DiaperManaging() : CarriedItem(kCarrying, 12, Layers::interactable) {}

Interactable::Used DiaperManaging::Use(Interactor& by, engine::GameObject& /*target*/) {
    Hand& hand = by.hand();
    // Names diaperPos directly, the anchor AnchorIn also gives while onSmallAnchor is true; a
    // change of anchor has to be made in both places.
    return TakeUnlessFull(hand, gameObject(), HandNames::babyDiaper, true,
                          [&] { return PickTheDiaper(hand.anchors.diaperPos); });
}

bool DiaperManaging::PickTheDiaper(engine::Ref<engine::Transform> hand) {
    PickIntoHand(hand, heldLocalPosition, heldLocalEuler, kSmallGlideSeconds);
    CheckLevelProgress();
    return true;
}

void DiaperManaging::DropTheDiaper() {
    DropFromHand();
}

void DiaperManaging::CheckLevelProgress() {
    RunningChapter::Report(1, 5, 3);
}

}  // namespace game
