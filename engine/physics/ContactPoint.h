#pragma once
// One point where two colliders touch, as seen by one of them: the normal points from the other collider
// towards this one; separation is negative while they overlap.
#include "engine/core/Math.h"

namespace engine {

struct ContactPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float separation = 0.0f;
};

}  // namespace engine
