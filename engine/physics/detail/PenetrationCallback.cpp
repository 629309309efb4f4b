/*
 * Keeps the deepest penetration among the blocking colliders a contact test reports, as a depth
 * and a push vector. The depth is not reset between tests, so each query needs a new callback.
 */
#include "engine/physics/detail/PenetrationCallback.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/SweepCallback.h"

namespace engine::detail {

bool PenetrationCallback::needsCollision(btBroadphaseProxy* proxy) const {
    return SweepCallback::MayBlock(self_, *static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar PenetrationCallback::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                                              int indexA, const btCollisionObjectWrapper* b, int,
                                              int indexB) {
    const btScalar d = -point.getDistance();
    // Bullet's distance is negative inside: -0.03 gives a depth of 0.03. Starting from 0, this
    // also drops points that merely touch.
    if (d <= depth) return 0;
    const bool selfIsA = a->getCollisionObject() == self_.standalone.get();
    const btCollisionObjectWrapper* other = selfIsA ? b : a;
    int child = selfIsA ? indexB : indexA;
    if (child < 0) child = other->m_index;
    const ColliderState* o = PhysicsWorld::Resolve(other->getCollisionObject(), child);
    // This check precedes the update of depth, so a deeper overlap with something that does not
    // block cannot hide a shallower one that does.
    if (!o || !SweepCallback::Blocks(self_, *o)) return 0;
    depth = d;
    // Bullet's normal points from b towards a.
    push = (selfIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB) * d;
    return 0;
}

}  // namespace engine::detail
