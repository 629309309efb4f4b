/*
 * Builds box, sphere and capsule descriptions as given, and turns them into usable world sizes
 * only in Scaled. The makers check nothing, so a broken value stays in the shape until Scaled
 * cleans it.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kMinExtent = 1e-3f;

// Drops the sign and keeps a floor: -2 gives 2, while 0, NaN and infinity give 0.001.
float Clean(float v) {
    return std::isfinite(v) ? std::max(std::abs(v), kMinExtent) : kMinExtent;
}
float CleanOffset(float v) {
    return std::isfinite(v) ? v : 0.0f;
}
}  // namespace

ColliderShape ColliderShape::Box(const Vector3& center, const Vector3& size) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.size = size;
    return s;
}

ColliderShape ColliderShape::Sphere(const Vector3& center, float radius) {
    ColliderShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

ColliderShape ColliderShape::Capsule(const Vector3& center, float radius, float height, int direction) {
    ColliderShape s;
    s.kind = Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
}

ColliderShape ColliderShape::Scaled(const Vector3& scale) const {
    const Vector3 s(Clean(scale.x), Clean(scale.y), Clean(scale.z));
    ColliderShape out = *this;
    out.center = Vector3(CleanOffset(center.x), CleanOffset(center.y), CleanOffset(center.z)) * s;
    out.direction = std::clamp(direction, 0, 2);
    switch (kind) {
        case Kind::Box:
            out.size = Vector3(Clean(size.x), Clean(size.y), Clean(size.z)) * s;
            break;
        case Kind::Sphere:
            out.radius = Clean(radius) * std::max({s.x, s.y, s.z});
            break;
        case Kind::Capsule: {
            // The two cross axes follow a, wrapping round: for a = 1 they are 2 and 0. With radius
            // 0.5, height 2 and scale (3, 1, 1) the radius becomes 1.5, and the height is raised
            // from 2 to 3 to hold both caps.
            const int a = out.direction;
            out.radius = Clean(radius) * std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
            out.height = std::max(Clean(height) * s[a], 2 * out.radius);
            break;
        }
    }
    return out;
}

float ColliderShape::capsuleHalfSegment() const {
    return std::max(height * 0.5f - radius, 0.0f);
}

}  // namespace engine
