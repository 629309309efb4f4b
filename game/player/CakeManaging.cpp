/*
 * Takes pick, drop and progress calls and leaves the cake where it is.
 */
#include "game/player/CakeManaging.h"

namespace game {

void CakeManaging::PickTheCake(engine::Ref<engine::Transform> /*hand*/) {}

void CakeManaging::DropTheCake() {}

void CakeManaging::CheckLevelProgress() {}

}  // namespace game
