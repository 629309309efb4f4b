#include "engine/core/detail/Pose.h"

#include <cmath>

namespace engine::detail {

Pose Pose::FromMatrix(const glm::mat4& m) {
    Pose p;
    p.position = Vector3(m[3]);
    glm::mat3 basis(m);
    for (int i = 0; i < 3; ++i) {
        const float length = glm::length(basis[i]);
        p.scale[i] = length;
        if (length > 1e-12f) basis[i] /= length;
    }
    if (glm::determinant(basis) <
        0) {  // a mirrored object: its volume is the same, its frame must stay a rotation
        basis[0] = -basis[0];
    }
    p.rotation = glm::normalize(glm::quat_cast(basis));
    if (!std::isfinite(p.rotation.w)) p.rotation = Quaternion(1, 0, 0, 0);
    return p;
}

}  // namespace engine::detail
