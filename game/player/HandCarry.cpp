/*
 * Moves an object into and out of the hand: its layer, its rigid body, its parent and the pick
 * sound. PickInto holds the object before gliding it to the anchor, while DropDetached undoes this
 * in turn and finally tells the interaction manager that the hand is empty.
 */
#include "game/player/HandCarry.h"

#include "engine/audio/AudioToolkit.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/TweenSystem.h"
#include "game/player/InteractionManager.h"
#include "game/shared/HandGlide.h"

namespace game {

void HandCarry::Hold(engine::GameObject& object, engine::Rigidbody& body, int carriedLayer) {
    object.layer = carriedLayer;
    // A kinematic body is not moved by gravity or collisions, which would otherwise pull the
    // object away from the hand.
    body.isKinematic = true;
}

void HandCarry::Release(engine::GameObject& object, engine::Rigidbody& body, int droppedLayer) {
    // A glide may still be running when the object is dropped early; left alive, it would go on
    // moving the object after physics has taken over.
    engine::TweenSystem::KillTweens(object.transform());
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
    // Detached first, so that the body is no longer a child of the moving hand when physics takes
    // it back.
    HandGlide::Reparent(object.transform(), nullptr);
    Release(object, body, droppedLayer);
    DeclareHandEmpty();
}

void HandCarry::DeclareHandEmpty() {
    if (auto* hand = InteractionManager::instance.get()) hand->DeclareDropingObjectEvent();
}

// Matches by identity, not by name: another object of the same kind does not empty the hand.
void HandCarry::EmptyHandIfHolding(const engine::GameObject& object) {
    auto* hand = InteractionManager::instance.get();
    if (hand && hand->lastHandledItem.get() == &object) hand->DeclareDropingObjectEvent();
}

}  // namespace game
