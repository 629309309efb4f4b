#pragma once
// Internal to the physics module: the nearest collider that a moving sphere meets, with the engine's query
// rules: the layer mask, triggers only when asked for, and only surfaces the sphere moves into (one it
// overlaps at its start and moves away from is no hit).
#include <cstdint>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/detail/QueryRules.h"

namespace engine::detail {

class ColliderState;

class SphereCastCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    SphereCastCallback(const btVector3& direction, std::uint32_t mask, bool hitTriggers)
        : direction_(direction), rules_{mask, hitTriggers} {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

    ColliderState* hit = nullptr;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};

private:
    btVector3 direction_;
    QueryRules rules_;
};

}  // namespace engine::detail
