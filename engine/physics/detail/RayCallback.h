#pragma once
// Internal to the physics module: Bullet's closest-hit ray callback with the engine's rules: the layer mask,
// triggers only when queries hit them, and never the collider that holds the ray's origin.
#include <cstdint>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/detail/QueryRules.h"

namespace engine::detail {

class ColliderState;

class RayCallback final : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(const btVector3& from, std::uint32_t mask, bool hitTriggers)
        : from_(from), rules_{mask, hitTriggers} {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    ColliderState* hit = nullptr;
    btVector3 normal{0, 0, 0};

private:
    btVector3 from_;
    QueryRules rules_;
};

}  // namespace engine::detail
