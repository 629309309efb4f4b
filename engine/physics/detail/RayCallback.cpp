#include "engine/physics/detail/RayCallback.h"

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine::detail {

bool RayCallback::Accepts(const ColliderState& c) const {
    return (mask_ & LayerMask::Bit(c.object().layer)) != 0 && (hitTriggers_ || !c.owner.isTrigger);
}

bool RayCallback::needsCollision(btBroadphaseProxy* proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // A body's parts may differ in layer: they are judged one by one as they are hit.
    if (object->getUserIndex() != kColliderObject) return true;
    return Accepts(*static_cast<const ColliderState*>(object->getUserPointer()));
}

btScalar RayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderState* c = PhysicsWorld::Resolve(result.m_collisionObject, child);
    if (!c || !Accepts(*c) || c->Contains(from_)) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    hit = c;
    normal = normalInWorldSpace
                 ? result.m_hitNormalLocal
                 : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return result.m_hitFraction;
}

}  // namespace engine::detail
