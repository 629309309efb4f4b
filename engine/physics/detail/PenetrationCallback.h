#pragma once
// Internal to the physics module: the deepest overlap of the character controller's capsule with something
// that blocks it, as the push that would take the capsule out of it.
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine::detail {

class ColliderState;

class PenetrationCallback final : public btCollisionWorld::ContactResultCallback {
public:
    explicit PenetrationCallback(const ColliderState& self) : self_(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                             const btCollisionObjectWrapper* b, int partB, int indexB) override;

    btScalar depth = 0;  // > 0 when the capsule overlaps something
    btVector3 push{0, 0, 0};

private:
    const ColliderState& self_;
};

}  // namespace engine::detail
