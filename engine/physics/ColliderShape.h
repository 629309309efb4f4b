#pragma once
// The plain description of a collider's volume in its object's space: a box, a sphere or a capsule, with its
// centre. Physics builds its Bullet shapes from it and navigation its triangles, so both see the same volume.
#include "engine/core/Math.h"

namespace engine {

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};  // box: full size along each axis
    float radius = 0.5f;    // sphere and capsule
    float height = 2.0f;    // capsule: full height along its axis, caps included
    int direction = 1;      // capsule axis: 0 = X, 1 = Y, 2 = Z

    bool operator==(const ColliderShape&) const = default;

    static ColliderShape Box(const Vector3& center, const Vector3& size);
    static ColliderShape Sphere(const Vector3& center, float radius);
    static ColliderShape Capsule(const Vector3& center, float radius, float height, int direction);

    // The same shape for an object of that scale, in world units: centre and box size per axis (a negative
    // scale mirrors, so only its size counts), a sphere's radius by the largest axis, a capsule's radius by
    // the larger of its two cross axes and its height by its own axis (never below its diameter). Sizes are
    // kept above a small minimum so that a zero or broken value gives a tiny volume rather than a degenerate
    // one.
    ColliderShape Scaled(const Vector3& scale) const;
    // Half the capsule's height without its caps (0 for a capsule that is all caps).
    float capsuleHalfSegment() const;
};

}  // namespace engine
