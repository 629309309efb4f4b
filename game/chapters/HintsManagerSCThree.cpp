#include "game/chapters/HintsManagerSCThree.h"

namespace game {

void HintsManagerSCThree::Awake() {
    if (!instance) instance = engine::Ref<HintsManagerSCThree>(*this);
}

void HintsManagerSCThree::CheckIfHintAvailable(int /*groupIndex*/, int /*stoneIndex*/) {}

}  // namespace game
