#include "game/services/AdsStateManager.h"

namespace game {}  // namespace game
