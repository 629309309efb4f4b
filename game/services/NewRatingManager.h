#pragma once
// The rating prompt, driven by the player's accumulated playtime and the remote rating switch. A persistent
// service. Chapter ends ask for a prompt without settings; a rate-us button passes its own.
#include <optional>

#include "engine/core/Component.h"
#include "game/services/RateUsBtnActionSettings.h"

namespace game {

class NewRatingManager : public engine::Component {
    NV_COMPONENT(NewRatingManager, engine::Component)

public:
    // Returns at once; a pop-up it opens holds the time scale at 0 until it closes.
    void RequestGameRating(std::optional<RateUsBtnActionSettings> settings = std::nullopt);

    // The live manager.
    static inline engine::Ref<NewRatingManager> Instance;
};

}  // namespace game
