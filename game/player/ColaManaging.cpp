/*
 * Takes pick, drop and progress calls and leaves the bottle where it is.
 */
#include "game/player/ColaManaging.h"

namespace game {

void ColaManaging::PickTheBottle(engine::Ref<engine::Transform> /*hand*/) {}

void ColaManaging::DropTheBottle() {}

void ColaManaging::CheckLevelProgress() {}

}  // namespace game
