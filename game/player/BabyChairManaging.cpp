#include "game/player/BabyChairManaging.h"

namespace game {

void BabyChairManaging::PutDownTheBaby(engine::Ref<BabyController> /*baby*/) {}

}  // namespace game
