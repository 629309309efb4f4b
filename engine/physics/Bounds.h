#pragma once
// An axis-aligned box in world space, as a centre and a full size.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 size{0, 0, 0};

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, max - min};
    }
    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
    bool Contains(const Vector3& p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
};

}  // namespace engine
