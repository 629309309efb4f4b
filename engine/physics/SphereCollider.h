#pragma once
// A sphere volume: `center` and `radius` in the object's space; the radius grows with the largest axis scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
    NV_COMPONENT(SphereCollider, Collider)

public:
    SphereCollider() = default;
    explicit SphereCollider(float sphereRadius, const Vector3& sphereCenter = Vectors::zero)
        : center(*this, sphereCenter), radius(*this, sphereRadius) {}

    Field<Vector3> center{*this, Vector3(0, 0, 0)};
    Field<float> radius{*this, 0.5f};

    ColliderShape shape() const override { return ColliderShape::Sphere(center, radius); }
};

}  // namespace engine
