/*
 * Lets a hand take the bear, carry it and drop it, and swaps its first material when it burns. Use
 * offers the pick through TakeUnlessFull, and PickUpTheBear answers false when the running chapter
 * takes the cue. The picked flag is set by a pick and cleared by a drop, and the contact handler
 * reads it to tell a carried bear from a loose one.
 */
#include "game/items/BearToyManaging.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/MeshRenderer.h"
#include "game/shared/HandCarry.h"
#include "game/shared/HandGlide.h"
#include "game/shared/HandNames.h"
#include "game/shared/RunningChapter.h"

namespace game {

namespace {
constexpr float kGlideSeconds = 0.15f;
}  // namespace

void BearToyManaging::OnEnable() {
    body = GetComponent<engine::Rigidbody>();
    meshRenderer = GetComponent<engine::MeshRenderer>();
}

void BearToyManaging::OnCollisionEnter(const engine::Collision& /*collision*/) {
    // A carried or kinematic bear keeps its parent; otherwise a contact moves it to the scene
    // root.
    if (isPickedValue || body->isKinematic) return;
    HandGlide::Reparent(transform(), nullptr);
}

void BearToyManaging::OnDestroy() {
    HandCarry::EmptyHandIfHolding(gameObject());
}

Interactable::Used BearToyManaging::Use(Interactor& by, engine::GameObject& /*target*/) {
    Hand& hand = by.hand();
    return TakeUnlessFull(hand, gameObject(), HandNames::bearToy, false,
                          [&] { return PickUpTheBear(hand.anchors.diaperPos); });
}

bool BearToyManaging::DropWhenHeld(Hand& hand) {
    return DropIfHolding(hand, HandNames::bearToy, [this] { DropTheBearToy(); });
}

bool BearToyManaging::PickUpTheBear(engine::Ref<engine::Transform> hand) {
    // A chapter that takes the cue (chapter three's horror surprise) keeps the bear where it lies.
    if (RunningChapter::Cue(ChapterCue::bearToyTaken, gameObject())) return false;
    engine::Transform& anchor = *hand;  // a missing anchor fails before the bear has changed
    HandCarry::PickInto(gameObject(), *body, afterPickUpLayer, anchor, heldLocalPosition, heldLocalEuler,
                        kGlideSeconds);
    // Set after PickInto, so a refused pick leaves the flag as it was.
    isPickedValue = true;
    return true;
}

void BearToyManaging::DropTheBearToy() {
    HandCarry::DropDetached(gameObject(), *body, interactLayer);
    isPickedValue = false;
}

void BearToyManaging::ChangeToToastedMat() {
    // This is a local vector, so the change reaches the renderer only through SetMaterials;
    // materials after the first stay the same.
    std::vector<engine::Material> materials = meshRenderer->materials();
    if (materials.empty()) {
        engine::Log::Error("BearToyManaging: " + gameObject().path() + " has no material to burn");
        return;
    }
    materials.front() = toastedMat;
    meshRenderer->SetMaterials(std::move(materials));
}

}  // namespace game
