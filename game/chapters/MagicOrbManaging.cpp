/*
 * Moves the wand into the hand, out of it and through a strike. A pick-up glides it to its held
 * pose and, at the chapter's step, wakes the secret room and reports the milestone. A strike is a
 * routine that swings the wand to a second pose and back to the held one.
 */
#include "game/chapters/MagicOrbManaging.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/TweenSystem.h"
#include "game/chapters/SecretRoomController.h"
#include "game/player/HandCarry.h"
#include "game/shared/HandGlide.h"
#include "game/shared/RunningChapter.h"

namespace game {

namespace {
constexpr float kSlapWait = 0.21f;
}  // namespace

void MagicOrbManaging::OnEnable() {
    // Picking and dropping dereference `body`, so the wand must have a Rigidbody and have been
    // enabled before either is called.
    body = GetComponent<engine::Rigidbody>();
    audioSource = GetComponent<engine::AudioSource>();
}

bool MagicOrbManaging::PickTheMagicWand(engine::Ref<engine::Transform> hand) {
    HandCarry::PickInto(gameObject(), *body, nonInteractableLayer, *hand, heldLocalPosition, heldLocalEuler,
                        kGlideSeconds);
    CheckProgressAfterPickUp();
    return true;
}

// Only while chapter three waits for the wand's pick-up (3, 1): later picks report nothing.
void MagicOrbManaging::CheckProgressAfterPickUp() {
    if (!RunningChapter::Awaits(3, 3, 1)) return;
    // The room is told first, while the chapter still waits for (3, 1); the report then completes
    // that step.
    if (auto* room = SecretRoomController::instance.get()) room->TriggerWhenMagicWandIsPicked();
    RunningChapter::Report(3, 3, 1);
}

void MagicOrbManaging::DropTheMagicOrb() {
    HandCarry::DropDetached(gameObject(), *body, interactableLayer);
}

// Returns without waiting for the strike to end, so the caller goes on while the wand is still
// moving.
void MagicOrbManaging::SlapWithMagicOrb() {
    StartRoutine(SlapRoutine());
}

engine::Routine MagicOrbManaging::SlapRoutine() {
    // Local space keeps the strike relative to the hand while the player moves or turns.
    engine::TweenSystem::Move(transform(), slapLocalPosition, kSlapSeconds, engine::TweenSpace::Local);
    engine::TweenSystem::Rotate(transform(), slapLocalEuler, kSlapSeconds, engine::TweenSpace::Local);
    co_await engine::Seconds(kSlapWait);
    // Sound and effect come after the wait of 0.21 seconds, not at the start of the swing.
    if (auto* speaker = audioSource.get()) speaker->Play();
    if (auto* vfx = slappingVFX.get()) vfx->Play();
    // Returns to the fixed held pose, not to where the swing began, so repeated strikes don't make
    // the wand drift.
    engine::TweenSystem::Move(transform(), heldLocalPosition, kSlapSeconds, engine::TweenSpace::Local);
    engine::TweenSystem::Rotate(transform(), heldLocalEuler, kSlapSeconds, engine::TweenSpace::Local);
}

}  // namespace game
