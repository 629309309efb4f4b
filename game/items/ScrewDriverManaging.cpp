#include "game/items/ScrewDriverManaging.h"

#include "game/shared/HandNames.h"

#include "game/shared/RunningChapter.h"

namespace game {

namespace {
constexpr CarriedItem::Carrying kCarrying{
    .handName = HandNames::screwDriver,
    .place = {.use = 140, .prompt = 110},
    .pickText = "Pick the Screwdriver",
    .refusalUnlessFree = "can't pick 2 items at once",
};
}  // namespace

ScrewDriverManaging::ScrewDriverManaging() : CarriedItem(kCarrying) {}

void ScrewDriverManaging::PickTheScrewdriver(engine::Ref<engine::Transform> hand) {
    PickIntoHand(hand, heldLocalPosition, heldLocalEuler, kGlideSeconds);
    CheckLevelProgress();
}

void ScrewDriverManaging::DropThescrewdriver() {
    DropFromHand();
}

// Not a milestone report: the scare is sprung on every pick made while the running chapter takes the cue
// (chapter one, while it waits for its fourth cut scene); the chapter dims the lights.
void ScrewDriverManaging::CheckLevelProgress() {
    if (!RunningChapter::TakesCue(ChapterCue::screwdriverTaken)) return;
    triggerGObjectOne->SetActive(true);
    littleFirstMonster->SetActive(false);
    RunningChapter::Cue(ChapterCue::screwdriverTaken, gameObject());
}

}  // namespace game
