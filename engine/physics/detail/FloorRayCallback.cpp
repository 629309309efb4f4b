/*
 * Finds the closest ray hit among the things that block the character controller. Whole objects
 * are filtered before the ray test, and each hit is then resolved to its collider and checked
 * again.
 */
#include "engine/physics/detail/FloorRayCallback.h"

#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/SweepCallback.h"

namespace engine::detail {

bool FloorRayCallback::needsCollision(btBroadphaseProxy* proxy) const {
    return SweepCallback::MayBlock(self_, *static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar FloorRayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result,
                                           bool normalInWorldSpace) {
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderState* other = PhysicsWorld::Resolve(result.m_collisionObject, child);
    // Returning the unchanged fraction ignores this hit without shortening the ray, so a blocker
    // behind it can still be found.
    if (!other || !SweepCallback::Blocks(self_, *other)) return m_closestHitFraction;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
}

}  // namespace engine::detail
