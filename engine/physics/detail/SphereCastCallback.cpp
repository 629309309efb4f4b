/*
 * Keeps the nearest accepted hit of a moving sphere. needsCollision screens candidates by
 * QueryRules; addSingleResult then checks the surface's facing, resolves the collider and stores
 * hit, normal and point together.
 */
#include "engine/physics/detail/SphereCastCallback.h"

#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/ConvexHit.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine::detail {
namespace {
// A surface counts only when the sphere moves into it.
constexpr btScalar kFacing = 1e-3f;
}  // namespace

bool SphereCastCallback::needsCollision(btBroadphaseProxy* proxy) const {
    return rules_.MayHold(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar SphereCastCallback::addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                             bool normalInWorldSpace) {
    const btVector3 n = ConvexHitNormal(result, normalInWorldSpace);
    // A surface met head-on has a normal against the motion and a negative dot product; one grazed
    // sideways gives about 0 and is skipped.
    if (n.dot(direction_) > -kFacing) return m_closestHitFraction;
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderState* c = PhysicsWorld::Resolve(result.m_hitCollisionObject, child);
    // The broad phase may have let a whole body through, so the part itself is judged here.
    if (!c || !rules_.Accepts(*c)) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    hit = c;
    normal = n;
    point = result.m_hitPointLocal;  // Bullet gives convex sweep points in world space
    return result.m_hitFraction;
}

}  // namespace engine::detail
