#include "game/player/TlajaManaging.h"

namespace game {

void TlajaManaging::OpenTheFrigo() {}

void TlajaManaging::CloseTheFrigo() {}

}  // namespace game
