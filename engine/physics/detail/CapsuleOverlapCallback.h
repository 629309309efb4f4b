#pragma once
// Internal to the physics module: every collider that a capsule of the query overlaps, with the engine's
// query rules: the layer mask and triggers only when asked for.
#include <cstdint>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/detail/QueryRules.h"

namespace engine::detail {

class ColliderState;

class CapsuleOverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    CapsuleOverlapCallback(const btCollisionObject& probe, std::uint32_t mask, bool hitTriggers,
                           std::vector<ColliderState*>& found)
        : probe_(probe), rules_{mask, hitTriggers}, found_(found) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                             const btCollisionObjectWrapper* b, int partB, int indexB) override;

private:
    const btCollisionObject& probe_;
    QueryRules rules_;
    std::vector<ColliderState*>& found_;
};

}  // namespace engine::detail
