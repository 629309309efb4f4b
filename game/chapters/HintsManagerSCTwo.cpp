#include "game/chapters/HintsManagerSCTwo.h"

namespace game {

void HintsManagerSCTwo::Awake() {
    if (!instance) instance = engine::Ref<HintsManagerSCTwo>(*this);
}

void HintsManagerSCTwo::CheckIfHintAvailable(int /*groupIndex*/, int /*stoneIndex*/) {}

}  // namespace game
