/*
 * Answers each pick with false and ignores the hand it is given; switching the effect, dropping
 * and reporting progress change no state.
 */
#include "game/player/ExtinguisherManaging.h"

namespace game {

void ExtinguisherManaging::OnEnable() {}

bool ExtinguisherManaging::PickTheExtinguisher(engine::Ref<engine::Transform> /*hand*/) {
    return false;
}

void ExtinguisherManaging::DropTheExtinguisher() {}

void ExtinguisherManaging::ControlIceThrowVFX(bool /*on*/) {}

void ExtinguisherManaging::CheckLevelProgress() {}

}  // namespace game
