/*
 * Lets a hand that is not full take the extinguisher and drop it, and switches its spray on and
 * off. Use passes the main hand anchor to PickTheExtinguisher, which moves the object through
 * HandCarry and then cues the running chapter.
 */
#include "game/items/ExtinguisherManaging.h"

#include "engine/physics/Rigidbody.h"
#include "engine/presentation/ParticleSystem.h"
#include "game/shared/HandCarry.h"
#include "game/shared/HandNames.h"
#include "game/shared/RunningChapter.h"

namespace game {

namespace {
constexpr float kGlideSeconds = 0.15f;
}  // namespace

void ExtinguisherManaging::OnEnable() {
    // Pick and drop both dereference this, so the component has to be enabled before either runs.
    body = GetComponent<engine::Rigidbody>();
}

void ExtinguisherManaging::OnDestroy() {
    HandCarry::EmptyHandIfHolding(gameObject());
}

Interactable::Used ExtinguisherManaging::Use(Interactor& by, engine::GameObject& /*target*/) {
    Hand& hand = by.hand();
    return TakeUnlessFull(hand, gameObject(), HandNames::fireExtinguisher, false,
                          [&] { return PickTheExtinguisher(hand.anchors.milkBottlePos); });
}

bool ExtinguisherManaging::DropWhenHeld(Hand& hand) {
    return DropIfHolding(hand, HandNames::fireExtinguisher, [this] { DropTheExtinguisher(); });
}

bool ExtinguisherManaging::PickTheExtinguisher(engine::Ref<engine::Transform> hand) {
    engine::Transform& anchor = *hand;  // a missing anchor fails before the extinguisher has changed
    HandCarry::PickInto(gameObject(), *body, nonInteractableLayer, anchor, heldLocalPosition, heldLocalEuler,
                        kGlideSeconds);
    // Comes after PickInto, so the chapter gets its cue when the extinguisher is already on its
    // way into the hand.
    CheckLevelProgress();
    return true;
}

void ExtinguisherManaging::DropTheExtinguisher() {
    HandCarry::DropDetached(gameObject(), *body, interactableLayer);
}

// The flag and the particles change together here; picking and dropping touch neither.
void ExtinguisherManaging::ControlIceThrowVFX(bool on) {
    isExtinguishing = on;
    if (on)
        icedWaterThrowVFX->Play();
    else
        icedWaterThrowVFX->Stop();
}

// Every pick in chapter three tells the secret room, a second pick included (the chapter's cue table).
void ExtinguisherManaging::CheckLevelProgress() {
    // The answer is not used, so unlike the bear's pick this one stands even when the chapter
    // takes the cue.
    RunningChapter::Cue(ChapterCue::extinguisherTaken, gameObject());
}

}  // namespace game
