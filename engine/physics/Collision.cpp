/*
 * Finds the other object of a collision through its references, body first and then collider, and
 * gives null or a zero contact where there is nothing to report.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

GameObject* Collision::gameObject() const {
    if (const Rigidbody* body = rigidbody.get()) return &body->gameObject();
    const Collider* c = collider.get();
    return c ? &c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    GameObject* o = gameObject();
    return o ? &o->transform() : nullptr;
}

ContactPoint Collision::GetContact(int index) const {
    if (index < 0 || index >= contactCount()) return {};
    return contacts[static_cast<std::size_t>(index)];
}

}  // namespace engine
