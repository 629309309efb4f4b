#pragma once
// Internal to the physics module: one contact message that a physics step produced, kept until the step's
// messages are delivered. Contacts are given as collider `a` sees them (normals from b towards a).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/ContactPoint.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

struct ContactEvent {
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };

    Kind kind = Kind::TriggerEnter;
    Ref<Collider> a;
    Ref<Collider> b;
    Ref<Rigidbody> bodyA;
    Ref<Rigidbody> bodyB;
    std::vector<ContactPoint> contacts;
    Vector3 velocityA{0, 0, 0};
    Vector3 velocityB{0, 0, 0};
};

}  // namespace engine::detail
