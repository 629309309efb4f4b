#include "game/house/TlajaManaging.h"

#include "engine/audio/AudioToolkit.h"
#include "engine/presentation/TweenSystem.h"
#include "game/shared/RunningChapter.h"

namespace game {

void TlajaManaging::OpenTheFrigo() {
    if (isOpened || !isInteractable) return;
    engine::AudioToolkit::Play("PickingItem");
    TurnDoor(doorOpenAngle);
    if (autoClose) {
        StopRoutine(autoCloseRun_);
        autoCloseRun_ = StartRoutine(AutoCloseRoutine());
    }
    isOpened = true;
    // Chapter two takes it at the step where the tigers wait, every opening then.
    RunningChapter::Cue(ChapterCue::fridgeOpened, gameObject());
}

void TlajaManaging::CloseTheFrigo() {
    if (!isOpened || !isInteractable) return;
    StopRoutine(autoCloseRun_);
    TurnDoor(-doorOpenAngle);
    isOpened = false;
    engine::AudioToolkit::Play("PickingItem");
}

engine::Routine TlajaManaging::AutoCloseRoutine() {
    co_await engine::Seconds(autoCloseDelay);
    if (!isOpened) co_return;
    TurnDoor(-doorOpenAngle);
    isOpened = false;
}

// A use during a turn goes on from where that turn was heading, so that the door never ends past its poses.
void TlajaManaging::TurnDoor(float degrees) {
    engine::Transform& door = *doorTR;
    engine::Vector3 angles = turn_.isActive() ? turnTarget_ : door.localEulerAngles();
    turn_.Kill();
    angles.y += degrees;
    turnTarget_ = angles;
    turn_ = engine::TweenSystem::Rotate(door, angles, kTurnSeconds, engine::TweenSpace::Local);
}

Interactable::Used TlajaManaging::Use(Interactor& /*by*/, engine::GameObject& /*target*/) {
    if (isOpened)
        CloseTheFrigo();
    else
        OpenTheFrigo();
    return Used::taken;
}

}  // namespace game
