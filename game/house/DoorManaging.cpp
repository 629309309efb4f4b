#include "game/house/DoorManaging.h"

#include <span>
#include <utility>

#include "engine/audio/AudioToolkit.h"
#include "engine/presentation/TweenSystem.h"
#include "game/shared/RunningChapter.h"

namespace game {

namespace {
using Pair = std::pair<int, int>;
constexpr Pair kChapterOnePairs[] = {{1, 0}, {2, 0}, {3, 0}, {6, 0}};
constexpr Pair kChapterTwoPairs[] = {{6, 3}};
constexpr Pair kChapterThreePairs[] = {{6, 0}, {6, 2}};

std::span<const Pair> DoorPairs(int levelNumber) {
    switch (levelNumber) {
        case 1:
            return kChapterOnePairs;
        case 2:
            return kChapterTwoPairs;
        case 3:
            return kChapterThreePairs;
        default:
            return {};
    }
}
}  // namespace

void DoorManaging::OpenTheDoor() {
    if (isOpened) return;
    isOpened = true;
    Turn(valueToAdd);
    engine::AudioToolkit::Play("DoorOPEN");
    gameObject().layer = isCloseable ? interactLayer : nonInteractableLayer;
    if (CheckProgress) CheckLevelProgress();
}

void DoorManaging::CloseThedoor() {
    if (!isOpened) return;
    isOpened = false;
    Turn(-valueToAdd);
    engine::AudioToolkit::Play("DoorCLOSE");
    if (CheckProgress) CheckLevelProgress();
}

// The turn starts from the world angles while the tween drives the local rotation, as the doors always did;
// the doors hang at the scene root or under unrotated parents, where the two agree. A use during a turn goes
// on from where that turn was heading, not from where the door has got to: a close half-way through the
// opening would otherwise leave the door turned past its closed pose.
void DoorManaging::Turn(float degrees) {
    engine::Vector3 angles = turn_.isActive() ? turnTarget_ : transform().eulerAngles();
    turn_.Kill();
    angles.y += degrees;
    turnTarget_ = angles;
    turn_ = engine::TweenSystem::Rotate(transform(), angles, kTurnSeconds, engine::TweenSpace::Local);
}

void DoorManaging::CheckLevelProgress() {
    const std::optional<int> chapter = RunningChapter::Number();
    if (!chapter) return;
    // Each pair is judged against the step the previous one left.
    for (const auto& [group, stone] : DoorPairs(*chapter)) RunningChapter::Report(*chapter, group, stone);
}

Interactable::Used DoorManaging::Use(Interactor& /*by*/, engine::GameObject& /*target*/) {
    if (isLocked) return Used::taken;
    if (isOpened)
        CloseThedoor();
    else
        OpenTheDoor();
    return Used::taken;
}

Interactable::Prompt DoorManaging::PromptFor(const Hand& /*hand*/) const {
    if (isLocked) return Prompt::Hidden("LOCKED");
    if (!isOpened) return Prompt::Shown("Open the Door");
    if (isCloseable) return Prompt::Shown("Close the Door");
    return Prompt::KeepsText();  // an open door that stays open keeps the text it had
}

}  // namespace game
