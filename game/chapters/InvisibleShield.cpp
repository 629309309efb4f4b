#include "game/chapters/InvisibleShield.h"

namespace game {

void InvisibleShield::DestroyTheShields() {}

}  // namespace game
