/*
 * Picks go through Hold and then a glide to the anchor; drops go through Release, which undoes
 * Hold once the object has been moved clear. The hand's own record lives in the Interactor's Hand,
 * reached here only to empty it or to compare its object.
 */
#include "game/shared/HandCarry.h"

#include "engine/audio/AudioToolkit.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/TweenSystem.h"
#include "game/shared/DropClearance.h"
#include "game/shared/HandGlide.h"
#include "game/shared/Interactor.h"

namespace game {

void HandCarry::Hold(engine::GameObject& object, engine::Rigidbody& body, int carriedLayer) {
    object.layer = carriedLayer;
    body.isKinematic = true;
}

// The order matters: a running tween could overwrite the corrected position, and the sweep ignores
// the layers the object's colliders are on, so it must run while they are still the carried ones.
// Physics takes over last, from the final place.
void HandCarry::Release(engine::GameObject& object, engine::Rigidbody& body, int droppedLayer) {
    engine::TweenSystem::KillTweens(object.transform());
    DropClearance::KeepOnPlayersSide(object);
    object.layer = droppedLayer;
    body.isKinematic = false;
}

void HandCarry::PlayPickSound() {
    engine::AudioToolkit::Play("PickingItem");
}

void HandCarry::PickInto(engine::GameObject& object, engine::Rigidbody& body, int carriedLayer,
                         engine::Transform& anchor, const engine::Vector3& heldLocalPosition,
                         const engine::Vector3& heldLocalEuler, float glideSeconds) {
    Hold(object, body, carriedLayer);
    HandGlide::Into(object.transform(), anchor, heldLocalPosition, heldLocalEuler, glideSeconds);
    PlayPickSound();
}

void HandCarry::DropDetached(engine::GameObject& object, engine::Rigidbody& body, int droppedLayer) {
    HandGlide::Reparent(object.transform(), nullptr);
    // Release must come before the hand is emptied, because DropClearance moves the object only
    // while the hand still records it.
    Release(object, body, droppedLayer);
    DeclareHandEmpty();
}

void HandCarry::PutDown(engine::GameObject& item, engine::Transform& place,
                        const engine::Vector3& localPosition) {
    constexpr float kPlacementSeconds = 0.25f;
    HandGlide::Into(item.transform(), place, localPosition, engine::Vectors::zero, kPlacementSeconds);
    PlayPickSound();
}

void HandCarry::DeclareHandEmpty() {
    if (Interactor* by = Interactor::Current()) by->hand().Empty();
}

void HandCarry::EmptyHandIfHolding(const engine::GameObject& object) {
    // The check keeps the destruction of some other object from emptying a hand that carries
    // something else.
    if (Holds(object)) DeclareHandEmpty();
}

bool HandCarry::Holds(const engine::GameObject& object) {
    const Interactor* by = Interactor::Current();
    return by && by->hand().lastHandledItem() == &object;
}

}  // namespace game
