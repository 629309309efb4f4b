#pragma once
// Internal to the engine (physics and navigation read world poses through it): a transform's world matrix
// taken apart into position, rotation and scale.
#include "engine/core/Math.h"

namespace engine::detail {

struct Pose {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};

    // The scale is the length of each basis column; the rotation is what remains once it is divided out.
    static Pose FromMatrix(const glm::mat4& m);
};

}  // namespace engine::detail
