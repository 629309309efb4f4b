#pragma once
// The rating prompt, driven by the player's accumulated playtime and the remote rating switch. A persistent
// service. Chapter ends ask for a prompt without settings; a rate-us button passes its own.
//
// For now it decides whether a request goes ahead and opens the store page for a button that asks for it;
// the pop-ups, the rating alert, the in-app review and the playtime counting join it with the remote rating
// record. Until that record has switched the system on, requests without settings return at once.
#include <optional>

#include "engine/core/Component.h"
#include "game/services/RateUsBtnActionSettings.h"

namespace game {

class NewRatingManager : public engine::Component {
    NV_COMPONENT(NewRatingManager, engine::Component)

protected:
    void Awake() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<NewRatingManager>& m) {
        m.Bind(NV_METHOD(OpenAppStoresRatingDirectly));
    }

    // Returns at once; a pop-up it opens holds the time scale at 0 until it closes.
    void RequestGameRating(std::optional<RateUsBtnActionSettings> settings = std::nullopt);
    // The game's store page.
    void OpenAppStoresRatingDirectly();

    // The live manager.
    static inline engine::Ref<NewRatingManager> Instance;

    static constexpr const char* kCumulatedPlaytimeKey = "PREF_PlayerCumPlaytime";

private:
    // The switch and the accumulated playtime allow an automatic request.
    bool IsEligible() const;

    bool ratingSystemIsON = false;
    float minimumCumulatedPlaytime = 300;
    float minimumSessionPlaytime = 150;
    bool isAndroidBuild = true;
};

}  // namespace game
