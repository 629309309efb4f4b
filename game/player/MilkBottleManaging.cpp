/*
 * Picking, dropping and the progress check leave bottle and chapter unchanged.
 */
#include "game/player/MilkBottleManaging.h"

namespace game {

void MilkBottleManaging::PickTheBottle(engine::Ref<engine::Transform> /*hand*/) {}

void MilkBottleManaging::DropTheBottle() {}

void MilkBottleManaging::CheckLevelProgress() {}

}  // namespace game
