/*
 * Turns the fridge door by a relative angle and keeps isOpened in step with it. Opening can start
 * a timed close and, at one step of chapter two, sets off the tiger surprise. Opening and closing
 * by hand both need isInteractable; the timed close does not.
 */
#include "game/player/TlajaManaging.h"

#include "engine/audio/AudioToolkit.h"
#include "engine/presentation/TweenSystem.h"
#include "game/chapters/SceneTwoManager.h"
#include "game/shared/RunningChapter.h"

namespace game {

void TlajaManaging::OpenTheFrigo() {
    if (isOpened || !isInteractable) return;
    engine::AudioToolkit::Play("PickingItem");
    TurnDoor(doorOpenAngle);
    if (autoClose) StartRoutine(AutoCloseRoutine());
    isOpened = true;
    if (RunningChapter::Is(2)) {
        auto* chapter = SceneTwoManager::instance.get();
        if (chapter && chapter->levelStepCount == kTigerSurpriseStep)
            chapter->PlayTheSpecialTigerMonsterSurprises();
    }
}

void TlajaManaging::CloseTheFrigo() {
    if (!isOpened || !isInteractable) return;
    TurnDoor(-doorOpenAngle);
    isOpened = false;
    engine::AudioToolkit::Play("PickingItem");
}

engine::Routine TlajaManaging::AutoCloseRoutine() {
    co_await engine::Seconds(autoCloseDelay);
    // The player may have closed the door during the wait; a second turn back would swing it past
    // shut.
    if (!isOpened) co_return;
    TurnDoor(-doorOpenAngle);
    isOpened = false;
}

void TlajaManaging::TurnDoor(float degrees) {
    engine::Transform& door = *doorTR;
    engine::Vector3 angles = door.localEulerAngles();
    // Relative to the present angle: with doorOpenAngle 90 a door at 0 opens to 90, and -90 brings
    // it back to 0.
    angles.y += degrees;
    engine::TweenSystem::Rotate(door, angles, kTurnSeconds, engine::TweenSpace::Local);
}

}  // namespace game
