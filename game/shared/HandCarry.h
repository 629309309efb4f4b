#pragma once
// The steps of carrying an object in the player's hand that do not move it: the layer and physics switch
// of a pick and of a drop, the pick sound, and telling the interaction manager that the hand is empty. The
// carried items, the wand and the monster compose their picks and drops from these and HandGlide.
//
// An object destroyed while it is in the hand empties the hand too (EmptyHandIfHolding from its OnDestroy):
// otherwise the manager would keep a full hand whose object reads as gone, and no drop could ever empty it.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace game {

struct HandCarry {
    // Carried: on `carriedLayer`, the body kinematic so that it follows the hand anchor.
    static void Hold(engine::GameObject& object, engine::Rigidbody& body, int carriedLayer);
    // Dropped: its tweens ended, let go on the player's side of whatever stands between the eye and the hand
    // (DropClearance), on `droppedLayer`, the body dynamic again so that it falls from there.
    static void Release(engine::GameObject& object, engine::Rigidbody& body, int droppedLayer);
    static void PlayPickSound();
    // A whole pick of an object carried by its own node: Hold, HandGlide::Into `anchor`, the pick sound.
    static void PickInto(engine::GameObject& object, engine::Rigidbody& body, int carriedLayer,
                         engine::Transform& anchor, const engine::Vector3& heldLocalPosition,
                         const engine::Vector3& heldLocalEuler, float glideSeconds);
    // A whole drop of an object that leaves the hand at once: detached to the scene root with its world pose
    // kept, Release, the hand declared empty.
    static void DropDetached(engine::GameObject& object, engine::Rigidbody& body, int droppedLayer);
    // A placement of the carried item on a table or a desk: re-parented to `place` with its world pose kept,
    // it glides to `localPosition` (angles zero) over 0.25 s, and the pick sound plays. It keeps its carried
    // layer and kinematic body, so it stays where it is put; the caller empties the hand.
    static void PutDown(engine::GameObject& item, engine::Transform& place,
                        const engine::Vector3& localPosition);
    // Empties the interaction manager's hand; nothing without a manager.
    static void DeclareHandEmpty();
    // Empties the hand when the interaction manager still records `object` in it.
    static void EmptyHandIfHolding(const engine::GameObject& object);
    // Whether the interaction manager's hand records `object`.
    static bool Holds(const engine::GameObject& object);
};

}  // namespace game
