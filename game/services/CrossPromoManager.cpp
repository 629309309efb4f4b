#include "game/services/CrossPromoManager.h"

namespace game {

void CrossPromoManager::ShowCrossPromoPopUp(bool /*forceShow*/) {}

}  // namespace game
