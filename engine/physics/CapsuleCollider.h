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
        : center(capsuleCenter), radius(capsuleRadius), height(capsuleHeight), direction(axis) {}

    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    ColliderShape shape() const override { return ColliderShape::Capsule(center, radius, height, direction); }
};

}  // namespace engine
