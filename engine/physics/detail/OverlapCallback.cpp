/*
 * Filters the objects a trigger is tested against and collects the colliders it penetrates.
 * Consider either takes an object's remembered answer or records it as tested and lets the narrow
 * phase run, whose points then arrive in addSingleResult. Both ways fill the same found list and
 * the trigger's memory, so OverlapMemory::Begin has to come before a gather's first test.
 */
#include "engine/physics/detail/OverlapCallback.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/RigidbodyState.h"

namespace engine::detail {

// The trigger must be standalone here. Moves are stamped with the number of the latest gather: one
// made between gathers 8 and 9 carries 8, so gather 9, with lastGather 8, tests again, while a
// stamp of 7 was already covered by gather 8.
OverlapCallback::OverlapCallback(ColliderState& trigger, std::uint64_t lastGather,
                                 std::vector<ColliderState*>& found)
    : trigger_(trigger),
      self_(*trigger.standalone),
      lastGather_(lastGather),
      selfMoved_(trigger.movedAt >= lastGather),
      found_(found) {}

// The same rules as PhysicsWorld::MayTrigger, as far as they can be told from the collision object; the
// parts of a body are sorted out after the narrow phase.
bool OverlapCallback::MayMeet(const btCollisionObject& other) const {
    if (&other == &self_) return false;
    // Layers are not compared for a body, since its parts may sit on objects with other layers;
    // MayTrigger checks each part found.
    if (other.getUserIndex() == kBodyObject)
        return static_cast<const RigidbodyState*>(other.getUserPointer()) != trigger_.attached;
    if (other.getUserIndex() != kColliderObject) return true;
    const auto& collider = *static_cast<const ColliderState*>(other.getUserPointer());
    if (&collider.object() == &trigger_.object()) return false;
    if (trigger_.attached && trigger_.attached == collider.attached) return false;
    if (!trigger_.IsMoving() && !collider.IsMoving()) return false;
    return Physics::LayersCollide(trigger_.object().layer, collider.object().layer);
}

bool OverlapCallback::MovedSinceLastGather(const btCollisionObject& other) const {
    if (other.getUserIndex() == kBodyObject)
        return static_cast<const RigidbodyState*>(other.getUserPointer())->movedAt >= lastGather_;
    if (other.getUserIndex() == kColliderObject)
        return static_cast<const ColliderState*>(other.getUserPointer())->movedAt >= lastGather_;
    return true;
}

bool OverlapCallback::needsCollision(btBroadphaseProxy* proxy) const {
    return Consider(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

bool OverlapCallback::Consider(const btCollisionObject& other) const {
    if (!MayMeet(other)) return false;
    // Recall comes last because it appends to found_ when it succeeds. It fails for an object the
    // last gather did not test, which then goes to the narrow phase even though nothing moved.
    if (!selfMoved_ && !MovedSinceLastGather(other) && trigger_.overlaps.Recall(other, found_)) return false;
    trigger_.overlaps.Tested(other);
    return true;
}

void OverlapCallback::KeepAnswer(const btCollisionObject& other) const {
    // An object that moved is left out here, or its old answer would stand beside the new test's
    // result.
    if (!selfMoved_ && MayMeet(other) && !MovedSinceLastGather(other))
        trigger_.overlaps.Recall(other, found_);
}

btScalar OverlapCallback::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                                          int indexA, const btCollisionObjectWrapper* b, int, int indexB) {
    if (point.getDistance() >= 0) return 0;  // near, not inside
    const bool selfIsA = a->getCollisionObject() == &self_;
    const btCollisionObjectWrapper* other = selfIsA ? b : a;
    int child = selfIsA ? indexB : indexA;
    // A negative index names no child, so the wrapper's own index is used to find the part of a
    // compound.
    if (child < 0) child = other->m_index;
    if (ColliderState* c = PhysicsWorld::Resolve(other->getCollisionObject(), child)) {
        // Several points of one collider tend to come in a row, so comparing with the last entry
        // drops most repeats; ContactTracker merges the rest.
        if (found_.empty() || found_.back() != c) {
            found_.push_back(c);
            trigger_.overlaps.Inside(*other->getCollisionObject(), *c);
        }
    }
    return 0;
}

}  // namespace engine::detail
