#pragma once
// Internal to the physics module: what a query (a ray, a sphere cast, a capsule overlap) may find: colliders
// on a layer of its mask, triggers only when it asks for them. A body's parts may differ in layer, so a body
// is let through the broad phase to be judged part by part as it is met.
#include <cstdint>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine::detail {

class ColliderState;

struct QueryRules {
    std::uint32_t mask = 0;
    bool hitTriggers = false;

    bool Accepts(const ColliderState& collider) const;
    // Whether the broad phase's candidate may hold something the query accepts.
    bool MayHold(const btCollisionObject& object) const;
};

}  // namespace engine::detail
