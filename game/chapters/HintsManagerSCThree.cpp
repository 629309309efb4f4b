#include "game/chapters/HintsManagerSCThree.h"

namespace game {

void HintsManagerSCThree::CheckIfHintAvailable(int /*groupIndex*/, int /*stoneIndex*/) {}

}  // namespace game
