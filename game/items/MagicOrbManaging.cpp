#include "game/items/MagicOrbManaging.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/TweenSystem.h"
#include "game/shared/HandCarry.h"
#include "game/shared/HandGlide.h"
#include "game/shared/HandNames.h"
#include "game/shared/RunningChapter.h"

namespace game {

namespace {
constexpr float kSlapWait = 0.21f;
}  // namespace

void MagicOrbManaging::OnEnable() {
    body = GetComponent<engine::Rigidbody>();
    audioSource = GetComponent<engine::AudioSource>();
}

Interactable::Used MagicOrbManaging::Use(Interactor& by, engine::GameObject& /*target*/) {
    Hand& hand = by.hand();
    return TakeUnlessFull(hand, gameObject(), HandNames::magicWand, false,
                          [&] { return PickTheMagicWand(hand.anchors.milkBottlePos); });
}

bool MagicOrbManaging::DropWhenHeld(Hand& hand) {
    return DropIfHolding(hand, HandNames::magicWand, [this] { DropTheMagicOrb(); });
}

bool MagicOrbManaging::PickTheMagicWand(engine::Ref<engine::Transform> hand) {
    HandCarry::PickInto(gameObject(), *body, nonInteractableLayer, *hand, heldLocalPosition, heldLocalEuler,
                        kGlideSeconds);
    CheckProgressAfterPickUp();
    return true;
}

// Chapter three takes the cue only while it waits for the wand (its exit door unlocked, then (3, 1)): later
// picks report nothing.
void MagicOrbManaging::CheckProgressAfterPickUp() {
    RunningChapter::Cue(ChapterCue::wandTaken, gameObject());
}

void MagicOrbManaging::DropTheMagicOrb() {
    HandCarry::DropDetached(gameObject(), *body, interactableLayer);
}

void MagicOrbManaging::SlapWithMagicOrb() {
    StartRoutine(SlapRoutine());
}

engine::Routine MagicOrbManaging::SlapRoutine() {
    engine::TweenSystem::Move(transform(), slapLocalPosition, kSlapSeconds, engine::TweenSpace::Local);
    engine::TweenSystem::Rotate(transform(), slapLocalEuler, kSlapSeconds, engine::TweenSpace::Local);
    co_await engine::Seconds(kSlapWait);
    if (auto* speaker = audioSource.get()) speaker->Play();
    if (auto* vfx = slappingVFX.get()) vfx->Play();
    // A wand dropped meanwhile lies in the scene: its held pose, read as a local one there, would carry it
    // to the middle of the house.
    if (!HandCarry::Holds(gameObject())) co_return;
    engine::TweenSystem::Move(transform(), heldLocalPosition, kSlapSeconds, engine::TweenSpace::Local);
    engine::TweenSystem::Rotate(transform(), heldLocalEuler, kSlapSeconds, engine::TweenSpace::Local);
}

}  // namespace game
