#pragma once
// Where the game reaches the mobile SDKs: each call returns the current engine's implementation (the
// simulated one unless a test installed its own). Tests and the console choose the simulated behaviour with
// UseProfile.
//
//     Sdk::consent().RequestConsentInfoUpdate({}, {*this, [this](std::optional<SdkError> e) { ... }});
#include "engine/sdk/SdkSystem.h"

namespace engine {

class Sdk {
public:
    static MobileAdsSdk& ads() { return system().ads(); }
    static ConsentPlatform& consent() { return system().consent(); }
    static AdMediationSdk& mediation() { return system().mediation(); }
    static AnalyticsSdk& analytics() { return system().analytics(); }
    static InAppReview& inAppReview() { return system().inAppReview(); }
    static RatingDialog& ratingDialog() { return system().ratingDialog(); }
    static CrossPromotion& crossPromotion() { return system().crossPromotion(); }
    static GameServices& gameServices() { return system().gameServices(); }
    static TrackingPermission& trackingPermission() { return system().trackingPermission(); }

    static void UseProfile(SimulationProfile profile) { system().UseProfile(std::move(profile)); }
    static SdkSystem& system();
};

}  // namespace engine
