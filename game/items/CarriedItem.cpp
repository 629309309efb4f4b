#include "game/items/CarriedItem.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/HandCarry.h"
#include "game/shared/HandGlide.h"

namespace game {

void CarriedItem::Start() {
    body = GetComponent<engine::Rigidbody>();
}

// A dropped item falls still parented to the hand so that it leaves from where the player held it; the
// first thing it touches frees it. A carried item (picked flag) or one put down by the interaction manager
// (kinematic) stays where it is.
void CarriedItem::OnCollisionEnter(const engine::Collision& /*collision*/) {
    if (isPicked || body->isKinematic) return;
    HandGlide::Reparent(transform(), nullptr);
}

void CarriedItem::OnDestroy() {
    HandCarry::EmptyHandIfHolding(gameObject());
}

void CarriedItem::PickIntoHand(engine::Ref<engine::Transform> hand, const engine::Vector3& heldLocalPosition,
                               const engine::Vector3& heldLocalEuler, float glideSeconds) {
    engine::Transform& anchor = *hand;  // a missing anchor fails before the item has changed
    isPicked = true;
    HandCarry::PickInto(gameObject(), *body, afterPickUpLayer, anchor, heldLocalPosition, heldLocalEuler,
                        glideSeconds);
}

void CarriedItem::DropFromHand() {
    isPicked = false;
    HandCarry::Release(gameObject(), *body, interactLayer);
    HandCarry::DeclareHandEmpty();
}

}  // namespace game
