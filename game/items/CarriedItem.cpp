#include "game/items/CarriedItem.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/shared/HandCarry.h"
#include "game/shared/HandGlide.h"

namespace game {

Interactable::Used CarriedItem::Use(Interactor& by, engine::GameObject& /*target*/) {
    Hand& hand = by.hand();
    if (!hand.IsFree()) return Used::passes;
    hand.Take(gameObject(), carrying_.handName);
    Pick(AnchorIn(hand));
    return Used::taken;
}

Interactable::Prompt CarriedItem::PromptFor(const Hand& hand) const {
    if (carrying_.refusalUnlessFree.empty()) return PickUnlessFull(hand, carrying_.pickText);
    return PickIfFree(hand, carrying_.pickText, carrying_.refusalUnlessFree);
}

bool CarriedItem::DropWhenHeld(Hand& hand) {
    return DropIfHolding(hand, carrying_.handName, [this] { Drop(); });
}

engine::Ref<engine::Transform> CarriedItem::AnchorIn(const Hand& hand) const {
    return carrying_.onSmallAnchor ? hand.anchors.diaperPos : hand.anchors.milkBottlePos;
}

void CarriedItem::Start() {
    body = GetComponent<engine::Rigidbody>();
}

// A dropped item falls still parented to the hand so that it leaves from where the player held it; the
// first thing it touches frees it. A carried item (picked flag) or one put down on a table or a desk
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
