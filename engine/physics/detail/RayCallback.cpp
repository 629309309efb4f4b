/*
 * Keeps the nearest accepted hit of a Bullet ray test: needsCollision screens candidates, then
 * addSingleResult judges each reported hit and lowers the fraction that bounds later ones.
 */
#include "engine/physics/detail/RayCallback.h"

#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine::detail {

bool RayCallback::needsCollision(btBroadphaseProxy* proxy) const {
    return rules_.MayHold(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar RayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderState* c = PhysicsWorld::Resolve(result.m_collisionObject, child);
    // Returning the unchanged fraction leaves the ray at its present length, so a rejected
    // collider does not hide an accepted one behind it.
    if (!c || !rules_.Accepts(*c) || c->Contains(from_)) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    hit = c;
    normal = normalInWorldSpace
                 ? result.m_hitNormalLocal
                 : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return result.m_hitFraction;
}

}  // namespace engine::detail
