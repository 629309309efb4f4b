#pragma once
// The nearest hit of a ray cast: the collider, its rigid body (nearest ancestor-or-self, none for a static
// collider), the point on its surface, the surface normal there and the distance from the ray's origin.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0.0f;

    // The collider's own object and transform (nullptr when nothing was hit); use `rigidbody` for the body's.
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
