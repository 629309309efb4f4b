/*
 * Gives the shared item hooks empty bodies: PickIntoHand moves nothing and starts no glide, and
 * DropFromHand leaves the hand as it was.
 */
#include "game/player/CarriedItem.h"

namespace game {

void CarriedItem::Start() {}

void CarriedItem::OnCollisionEnter(const engine::Collision& /*collision*/) {}

void CarriedItem::PickIntoHand(engine::Ref<engine::Transform> /*hand*/,
                               const engine::Vector3& /*heldLocalPosition*/,
                               const engine::Vector3& /*heldLocalEuler*/, float /*glideSeconds*/) {}

void CarriedItem::DropFromHand() {}

}  // namespace game
