#include "game/chapters/HintsManagerSCOne.h"

namespace game {

void HintsManagerSCOne::CheckIfHintAvailable(int /*groupIndex*/, int /*stoneIndex*/) {}

}  // namespace game
