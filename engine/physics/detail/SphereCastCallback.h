#pragma once
// Internal to the physics module: the nearest collider that a moving sphere meets, with the engine's query
// rules: the layer mask, triggers only when asked for, and only surfaces the sphere moves into (one it
// overlaps at its start and moves away from is no hit).
#include <cstdint>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine::detail {

class ColliderState;

class SphereCastCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    SphereCastCallback(const btVector3& direction, std::uint32_t mask, bool hitTriggers)
        : direction_(direction), mask_(mask), hitTriggers_(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

    ColliderState* hit = nullptr;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};

private:
    bool Accepts(const ColliderState& collider) const;

    btVector3 direction_;
    std::uint32_t mask_;
    bool hitTriggers_;
};

}  // namespace engine::detail
