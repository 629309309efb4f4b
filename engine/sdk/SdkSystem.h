#pragma once
// The engine's holder of the mobile SDKs: one implementation of each interface, the simulated ones by
// default, made from the simulation profile in force. Its pump (step 9 of the frame) reports the
// application-state changes since the last pump to the mobile ads SDK's notifier and then delivers the
// answers and events that are due. A test may install a fake of its own for any interface.
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/sdk/AdLog.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/ConsentPlatform.h"
#include "engine/sdk/CrossPromotion.h"
#include "engine/sdk/GameServices.h"
#include "engine/sdk/InAppReview.h"
#include "engine/sdk/MobileAdsSdk.h"
#include "engine/sdk/RatingDialog.h"
#include "engine/sdk/SimulationProfile.h"
#include "engine/sdk/SimulationScheduler.h"
#include "engine/sdk/TrackingPermission.h"

namespace engine {

class SdkSystem : public EngineSystem {
public:
    static constexpr int kOrder = 110;  // after HTTP

    SdkSystem();
    ~SdkSystem() override;

    int order() const override { return kOrder; }
    void Pump() override;
    void OnApplicationPause(bool paused) override;

    // Fresh simulated SDKs with this behaviour; answers still pending are dropped. Called from an SDK
    // callback, it takes effect at the end of the pump.
    void UseProfile(SimulationProfile profile);
    const SimulationProfile& profile() const { return profile_; }
    SimulationScheduler& scheduler() { return scheduler_; }
    // What the simulated ad SDKs showed in this engine's run, across profile changes.
    const AdLog& adLog() const { return *adLog_; }

    MobileAdsSdk& ads() { return *ads_; }
    ConsentPlatform& consent() { return *consent_; }
    AdMediationSdk& mediation() { return *mediation_; }
    AnalyticsSdk& analytics() { return *analytics_; }
    InAppReview& inAppReview() { return *review_; }
    RatingDialog& ratingDialog() { return *rating_; }
    CrossPromotion& crossPromotion() { return *crossPromotion_; }
    GameServices& gameServices() { return *gameServices_; }
    TrackingPermission& trackingPermission() { return *tracking_; }

    void Install(std::unique_ptr<MobileAdsSdk> sdk) { ads_ = std::move(sdk); }
    void Install(std::unique_ptr<ConsentPlatform> sdk) { consent_ = std::move(sdk); }
    void Install(std::unique_ptr<AdMediationSdk> sdk) { mediation_ = std::move(sdk); }
    void Install(std::unique_ptr<AnalyticsSdk> sdk) { analytics_ = std::move(sdk); }
    void Install(std::unique_ptr<InAppReview> sdk) { review_ = std::move(sdk); }
    void Install(std::unique_ptr<RatingDialog> sdk) { rating_ = std::move(sdk); }
    void Install(std::unique_ptr<CrossPromotion> sdk) { crossPromotion_ = std::move(sdk); }
    void Install(std::unique_ptr<GameServices> sdk) { gameServices_ = std::move(sdk); }
    void Install(std::unique_ptr<TrackingPermission> sdk) { tracking_ = std::move(sdk); }

private:
    void MakeSimulations();

    SimulationProfile profile_;
    SimulationScheduler scheduler_;
    std::shared_ptr<AdLog> adLog_ = std::make_shared<AdLog>();
    std::unique_ptr<MobileAdsSdk> ads_;
    std::unique_ptr<ConsentPlatform> consent_;
    std::unique_ptr<AdMediationSdk> mediation_;
    std::unique_ptr<AnalyticsSdk> analytics_;
    std::unique_ptr<InAppReview> review_;
    std::unique_ptr<RatingDialog> rating_;
    std::unique_ptr<CrossPromotion> crossPromotion_;
    std::unique_ptr<GameServices> gameServices_;
    std::unique_ptr<TrackingPermission> tracking_;
    std::unique_ptr<SimulationProfile> pendingProfile_;
    bool pumping_ = false;
    bool paused_ = false;
    std::vector<AppState> appStates_;  // not yet reported
};

}  // namespace engine
