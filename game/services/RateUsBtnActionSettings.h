#pragma once
// The request a rate-us button sends with its prompt; it bypasses the playtime thresholds.
#include "game/services/RateUsBtnActionType.h"

namespace game {

struct RateUsBtnActionSettings {
    RateUsBtnActionType actionType = RateUsBtnActionType::Open_Store_Page;
};

}  // namespace game
