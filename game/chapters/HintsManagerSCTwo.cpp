#include "game/chapters/HintsManagerSCTwo.h"

namespace game {

void HintsManagerSCTwo::CheckIfHintAvailable(int /*groupIndex*/, int /*stoneIndex*/) {}

}  // namespace game
