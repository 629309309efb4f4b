#include "game/services/AutoInterstiPanelUI.h"

namespace game {

void AutoInterstiPanelUI::LaunchAutoAdsSystem() {}

}  // namespace game
