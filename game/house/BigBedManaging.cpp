#include "game/house/BigBedManaging.h"

#include "engine/core/Transform.h"
#include "game/shared/HandGlide.h"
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

}  // namespace game
