/*
 * Accepts a bear and a progress check without moving or recording anything.
 */
#include "game/player/BigBedManaging.h"

namespace game {

void BigBedManaging::PutBearOnBed(engine::Ref<engine::Transform> /*bear*/) {}

void BigBedManaging::CheckLevelProgress() {}

}  // namespace game
