/*
 * Answers each pick with false and ignores the hand it is given; the remaining methods return
 * without changing any state.
 */
#include "game/player/BearToyManaging.h"

namespace game {

void BearToyManaging::OnEnable() {}

void BearToyManaging::OnCollisionEnter(const engine::Collision& /*collision*/) {}

bool BearToyManaging::PickUpTheBear(engine::Ref<engine::Transform> /*hand*/) {
    return false;
}

void BearToyManaging::DropTheBearToy() {}

void BearToyManaging::ChangeToToastedMat() {}

}  // namespace game
