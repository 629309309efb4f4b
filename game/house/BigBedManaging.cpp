#include "game/house/BigBedManaging.h"

#include "engine/core/Transform.h"
#include "game/shared/HandGlide.h"
#include "game/shared/HandNames.h"
#include "game/shared/RunningChapter.h"

namespace game {

namespace {
// The bear's place on the pillow, in the bed's space.
constexpr engine::Vector3 kBearLocalPosition{0.45f, 0.41f, 0.95f};
constexpr engine::Vector3 kBearLocalEuler{0, -145, 0};
constexpr float kBearGlideSeconds = 0.25f;
}  // namespace

void BigBedManaging::PutBearOnBed(engine::Ref<engine::Transform> bear) {
    HandGlide::Into(*bear, transform(), kBearLocalPosition, kBearLocalEuler, kBearGlideSeconds);
    // Reported at once: the bed does not wait for the bear to land.
    CheckLevelProgress();
}

void BigBedManaging::CheckLevelProgress() {
    RunningChapter::Report(1, 9, 1);
    RunningChapter::Report(2, 5, 1);
}

// Chapter three still wants the bear picked up, for the horror surprise, until the surprise has ended (its
// pair (0, 1)): on the pillow it would be out of reach, and the chapter could not go on.
bool BigBedManaging::ChapterThreeStillWantsTheBear() {
    return RunningChapter::Awaits(3, 0, 0) || RunningChapter::Awaits(3, 0, 1);
}

Interactable::Used BigBedManaging::Use(Interactor& by, engine::GameObject& /*target*/) {
    Hand& hand = by.hand();
    if (!hand.Holds(HandNames::bearToy) || !RunningChapter::TakesMilestoneNow(1, 9, 1) ||
        !RunningChapter::TakesMilestoneNow(2, 5, 1) || ChapterThreeStillWantsTheBear())
        return Used::taken;
    PutBearOnBed(hand.lastHandledItem()->transform());
    hand.Empty();
    return Used::taken;
}

Interactable::Prompt BigBedManaging::PromptFor(const Hand& hand) const {
    return hand.Holds(HandNames::bearToy) ? Prompt::Shown("Put Bear Toy On Bed") : Prompt::None();
}

}  // namespace game
