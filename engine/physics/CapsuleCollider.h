#pragma once
// A capsule volume: `center`, `radius`, full `height` (caps included) and the axis it stands along
// (`direction`: 0 = X, 1 = Y, 2 = Z), in the object's space.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
    NV_COMPONENT(CapsuleCollider, Collider)

public:
    CapsuleCollider() = default;
    CapsuleCollider(float capsuleRadius, float capsuleHeight, int axis = 1,
                    const Vector3& capsuleCenter = Vectors::zero)
        : center(*this, capsuleCenter),
          radius(*this, capsuleRadius),
          height(*this, capsuleHeight),
          direction(*this, axis) {}

    Field<Vector3> center{*this, Vector3(0, 0, 0)};
    Field<float> radius{*this, 0.5f};
    Field<float> height{*this, 2.0f};
    Field<int> direction{*this, 1};

    ColliderShape shape() const override { return ColliderShape::Capsule(center, radius, height, direction); }
};

}  // namespace engine
