#include "engine/physics/detail/SphereCastCallback.h"

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine::detail {
namespace {
// A surface counts only when the sphere moves into it.
constexpr btScalar kFacing = 1e-3f;
}  // namespace

bool SphereCastCallback::Accepts(const ColliderState& c) const {
    return (mask_ & LayerMask::Bit(c.object().layer)) != 0 && (hitTriggers_ || !c.owner.isTrigger);
}

bool SphereCastCallback::needsCollision(btBroadphaseProxy* proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // A body's parts may differ in layer: they are judged one by one as they are hit.
    if (object->getUserIndex() != kColliderObject) return true;
    return Accepts(*static_cast<const ColliderState*>(object->getUserPointer()));
}

btScalar SphereCastCallback::addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                             bool normalInWorldSpace) {
    const btVector3 n = normalInWorldSpace ? result.m_hitNormalLocal
                                           : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                 result.m_hitNormalLocal;
    if (n.dot(direction_) > -kFacing) return m_closestHitFraction;
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderState* c = PhysicsWorld::Resolve(result.m_hitCollisionObject, child);
    if (!c || !Accepts(*c)) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    hit = c;
    normal = n;
    point = result.m_hitPointLocal;  // Bullet gives convex sweep points in world space
    return result.m_hitFraction;
}

}  // namespace engine::detail
