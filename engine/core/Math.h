#pragma once
// Vector and rotation types of the engine, on GLM, with the engine's axes and Euler convention:
// +Y up, +Z forward, +X right; a positive angle about Y turns right, about X tilts down. Euler angles are in
// degrees, applied Z, then X, then Y, and read back normalised to [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

namespace Vectors {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 right{1, 0, 0};
}  // namespace Vectors

// The rotation of the given Euler angles (degrees): Z first, then X, then Y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}

// The Euler angles (degrees, each in [0, 360)) of a rotation; at the poles the Z angle is 0.
Vector3 EulerAngles(const Quaternion& rotation);

// A rotation of `degrees` about `axis` (normalised here).
Quaternion AngleAxis(float degrees, const Vector3& axis);

// The rotation whose forward is `forward` and whose up is as close to `up` as it can be.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vectors::up);

// An angle in degrees brought into [0, 360).
float NormalizeAngle(float degrees);

// The angle in degrees between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);

}  // namespace engine
