#pragma once
// Internal to the physics module: lists the colliders that overlap one trigger's collision object.
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine::detail {

class ColliderState;

class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    // A trigger that does not move meets only what moves: the still ones are dropped before the narrow phase.
    OverlapCallback(const btCollisionObject& self, bool selfMoves, std::vector<ColliderState*>& found)
        : self_(self), selfMoves_(selfMoves), found_(found) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                             const btCollisionObjectWrapper* b, int partB, int indexB) override;

private:
    const btCollisionObject& self_;
    bool selfMoves_;
    std::vector<ColliderState*>& found_;
};

}  // namespace engine::detail
