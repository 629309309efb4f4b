#pragma once
// A box volume: `center` and full `size` in the object's space, scaled by the object's transform.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
    NV_COMPONENT(BoxCollider, Collider)

public:
    BoxCollider() = default;
    BoxCollider(const Vector3& boxSize, const Vector3& boxCenter = Vectors::zero)
        : center(*this, boxCenter), size(*this, boxSize) {}

    Field<Vector3> center{*this, Vector3(0, 0, 0)};
    Field<Vector3> size{*this, Vector3(1, 1, 1)};

    ColliderShape shape() const override { return ColliderShape::Box(center, size); }
};

}  // namespace engine
