/*
 * Accepts a baby and a progress check without changing any state, as both bodies are empty.
 */
#include "game/player/BabyBedManaging.h"

namespace game {

void BabyBedManaging::PutTheBabyInBed(engine::Ref<BabyController> /*baby*/) {}

void BabyBedManaging::CheckLevelProgress() {}

}  // namespace game
