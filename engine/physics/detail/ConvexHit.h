#pragma once
// Internal to the physics module: what the convex sweeps (the character controller's, the sphere cast) read
// of one of Bullet's hits.
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine::detail {

// The hit surface's normal in world space.
inline btVector3 ConvexHitNormal(const btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) {
    return normalInWorldSpace
               ? result.m_hitNormalLocal
               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
}

}  // namespace engine::detail
