#pragma once
// A sphere volume: `center` and `radius` in the object's space; the radius grows with the largest axis scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
    NV_COMPONENT(SphereCollider, Collider)

public:
    SphereCollider() = default;
    explicit SphereCollider(float sphereRadius, const Vector3& sphereCenter = Vectors::zero)
        : center(sphereCenter), radius(sphereRadius) {}

    Vector3 center{0, 0, 0};
    float radius = 0.5f;

    ColliderShape shape() const override { return ColliderShape::Sphere(center, radius); }
};

}  // namespace engine
