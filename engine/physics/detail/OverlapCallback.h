#pragma once
// Internal to the physics module: lists the colliders that overlap one trigger's collision object.
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine::detail {

class ColliderState;

class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const btCollisionObject& self, std::vector<ColliderState*>& found)
        : self_(self), found_(found) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject != &self_; }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                             const btCollisionObjectWrapper* b, int partB, int indexB) override;

private:
    const btCollisionObject& self_;
    std::vector<ColliderState*>& found_;
};

}  // namespace engine::detail
