#pragma once
// Internal to the physics module: what a character controller's last query found while it stood grounded
// with no motion to make (no walk, no rise): it landed where it stood. While nothing that could stop it
// changes in the region that query looked at, the same query would land it there again, so its moves are
// skipped. The world drops the record when a static collider, a kinematic body or another controller comes,
// goes, moves or changes layer in that region (PhysicsWorld::Disturb), and the controller when anything of
// its own differs (its position, settings, layer, the layer matrix, or a longer fall to look down for).
#include <cstdint>

#include <LinearMath/btVector3.h>

#include "engine/core/Math.h"
#include "engine/physics/CollisionFlags.h"

namespace engine::detail {

struct StandingQuery {
    bool valid = false;
    Vector3 position{0, 0, 0};           // of the transform, as the query left it
    btVector3 lo{0, 0, 0}, hi{0, 0, 0};  // the region the query looked at
    btScalar fall = 0;                   // the downward motion it was given
    float stepOffset = 0;
    float slopeLimit = 0;
    int layer = 0;
    std::uint64_t matrixVersion = 0;
    CollisionFlags flags = CollisionFlags::None;
};

}  // namespace engine::detail
