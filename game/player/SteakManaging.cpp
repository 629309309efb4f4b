/*
 * Picking, dropping and the progress check leave steak and chapter unchanged.
 */
#include "game/player/SteakManaging.h"

namespace game {

void SteakManaging::PickTheSteak(engine::Ref<engine::Transform> /*hand*/) {}

void SteakManaging::DropTheSteak() {}

void SteakManaging::CheckLevelProgress() {}

}  // namespace game
