#pragma once
// What OnCollisionEnter receives: the other collider, its rigid body (nearest ancestor-or-self; none for a
// static collider), the contact points and the relative velocity (the other's velocity minus this one's, as
// they were just before the step in which they met).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity{0, 0, 0};

    // The object of the other's rigid body if it has one, else of the other collider (as the original
    // engine).
    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    // The contact with that index; a zero contact when there is none.
    ContactPoint GetContact(int index) const;
};

}  // namespace engine
