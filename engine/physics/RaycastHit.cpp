/*
 * Reaches the hit's object and transform through its collider reference, so both are nullptr once
 * that yields none.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace engine {

GameObject* RaycastHit::gameObject() const {
    const Collider* c = collider.get();
    return c ? &c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    const Collider* c = collider.get();
    return c ? &c->transform() : nullptr;
}

}  // namespace engine
