#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quaternion Euler(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

float NormalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // fmod of a tiny negative number can round up to exactly 360.
    if (a >= 360.0f) a -= 360.0f;
    // Snap values that are 0 or 360 but for rounding, so angles read back as the scene set them.
    if (std::abs(a) < 1e-4f || std::abs(a - 360.0f) < 1e-4f) a = 0;
    return a;
}

Vector3 EulerAngles(const Quaternion& rotation) {
    // For R = Ry * Rx * Rz: m[1][2] (row 1, column 2) = -sin x; glm is column-major, element (r, c) is
    // m[c][r].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {NormalizeAngle(glm::degrees(x)), NormalizeAngle(glm::degrees(y)),
            NormalizeAngle(glm::degrees(z))};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const float len = glm::length(axis);
    if (len < 1e-6f) return Quaternion(1, 0, 0, 0);
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return Quaternion(1, 0, 0, 0);
    const Vector3 f = forward / len;
    Vector3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.99f ? Vectors::up : Vectors::forward, f);
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

}  // namespace engine
