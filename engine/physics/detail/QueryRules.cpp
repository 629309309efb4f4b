/*
 * Filters in two stages: MayHold screens whole collision objects, and Accepts judges a single
 * collider.
 */
#include "engine/physics/detail/QueryRules.h"

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/detail/ColliderState.h"

namespace engine::detail {

bool QueryRules::Accepts(const ColliderState& c) const {
    return (mask & LayerMask::Bit(c.object().layer)) != 0 && (hitTriggers || !c.owner.isTrigger);
}

bool QueryRules::MayHold(const btCollisionObject& object) const {
    // Other objects pass unjudged, because their user pointer must not be cast to ColliderState.
    if (object.getUserIndex() != kColliderObject) return true;
    return Accepts(*static_cast<const ColliderState*>(object.getUserPointer()));
}

}  // namespace engine::detail
