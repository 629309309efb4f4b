#pragma once
// Internal to the physics module: the nearest obstacle for the character controller's capsule sweeps. Static
// colliders, kinematic bodies and other controllers block it; triggers, dynamic bodies, the controller itself
// and layers that the collision matrix keeps apart from its own do not, nor do surfaces it moves away from.
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine::detail {

class ColliderState;

class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(const ColliderState& self, const btVector3& direction)
        : self_(self), direction_(direction) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;
    // Whether this collider stops the controller.
    static bool Blocks(const ColliderState& self, const ColliderState& other);
    // Whether this collision object may hold something that stops it (a body's parts are judged one by one).
    static bool MayBlock(const ColliderState& self, const btCollisionObject& object);

    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};

private:
    const ColliderState& self_;
    btVector3 direction_;
};

}  // namespace engine::detail
