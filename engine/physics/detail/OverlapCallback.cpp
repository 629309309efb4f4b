#include "engine/physics/detail/OverlapCallback.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine::detail {

bool OverlapCallback::needsCollision(btBroadphaseProxy* proxy) const {
    const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (other == &self_) return false;
    if (selfMoves_ || other->getUserIndex() != kColliderObject) return true;
    return static_cast<const ColliderState*>(other->getUserPointer())->IsMoving();
}

btScalar OverlapCallback::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                                          int indexA, const btCollisionObjectWrapper* b, int, int indexB) {
    if (point.getDistance() >= 0) return 0;  // near, not inside
    const bool selfIsA = a->getCollisionObject() == &self_;
    const btCollisionObjectWrapper* other = selfIsA ? b : a;
    int child = selfIsA ? indexB : indexA;
    if (child < 0) child = other->m_index;
    if (ColliderState* c = PhysicsWorld::Resolve(other->getCollisionObject(), child)) {
        if (found_.empty() || found_.back() != c) found_.push_back(c);
    }
    return 0;
}

}  // namespace engine::detail
