#include "game/chapters/HintsManagerSCOne.h"

namespace game {

void HintsManagerSCOne::Awake() {
    if (!instance) instance = engine::Ref<HintsManagerSCOne>(*this);
}

void HintsManagerSCOne::CheckIfHintAvailable(int /*groupIndex*/, int /*stoneIndex*/) {}

}  // namespace game
