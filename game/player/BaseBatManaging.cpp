/*
 * Takes pick, drop, taping and progress calls for the bat and changes nothing, as each body is
 * empty.
 */
#include "game/player/BaseBatManaging.h"

namespace game {

void BaseBatManaging::PickTheBaseBallBat(engine::Ref<engine::Transform> /*hand*/) {}

void BaseBatManaging::DropTheBaseBallBat() {}

void BaseBatManaging::SimulateTaping() {}

void BaseBatManaging::CheckLevelProgress() {}

void BaseBatManaging::RestoreSwingRotation() {}

}  // namespace game
