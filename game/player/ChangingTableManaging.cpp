#include "game/player/ChangingTableManaging.h"

namespace game {

void ChangingTableManaging::PutBabyOnChangingDesk(engine::Ref<BabyController> /*baby*/) {}

void ChangingTableManaging::CheckLevelProgress() {}

}  // namespace game
