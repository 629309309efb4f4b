#pragma once
// Internal to the physics module: a short ray for the character controller that finds the face under a point,
// with the same idea of what blocks the controller as its sweeps. The capsule's round bottom touching the
// edge of a step reports a slanted normal; the face below the edge tells a step (flat top) from a slope.
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine::detail {

class ColliderState;

class FloorRayCallback final : public btCollisionWorld::ClosestRayResultCallback {
public:
    FloorRayCallback(const ColliderState& self, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), self_(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

private:
    const ColliderState& self_;
};

}  // namespace engine::detail
