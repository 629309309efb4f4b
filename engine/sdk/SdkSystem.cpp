#include "engine/sdk/SdkSystem.h"

#include "engine/core/Application.h"
#include "engine/sdk/SimulatedAdMediation.h"
#include "engine/sdk/SimulatedAnalytics.h"
#include "engine/sdk/SimulatedConsentPlatform.h"
#include "engine/sdk/SimulatedCrossPromotion.h"
#include "engine/sdk/SimulatedGameServices.h"
#include "engine/sdk/SimulatedInAppReview.h"
#include "engine/sdk/SimulatedMobileAds.h"
#include "engine/sdk/SimulatedRatingDialog.h"
#include "engine/sdk/SimulatedTrackingPermission.h"

namespace engine {

SdkSystem::SdkSystem() : paused_(Application::isPaused()) {
    MakeSimulations();
}

SdkSystem::~SdkSystem() {
    // Pending work refers to the SDKs; it goes first.
    scheduler_.Clear();
}

void SdkSystem::MakeSimulations() {
    scheduler_.Clear();
    ads_ = std::make_unique<SimulatedMobileAds>(scheduler_, profile_.mobileAds, adLog_);
    consent_ = std::make_unique<SimulatedConsentPlatform>(scheduler_, profile_.consent);
    mediation_ = std::make_unique<SimulatedAdMediation>(scheduler_, profile_.mediation, adLog_);
    analytics_ = std::make_unique<SimulatedAnalytics>();
    review_ = std::make_unique<SimulatedInAppReview>(scheduler_, profile_.review);
    rating_ = std::make_unique<SimulatedRatingDialog>(scheduler_, profile_.ratingDialog);
    crossPromotion_ = std::make_unique<SimulatedCrossPromotion>(scheduler_, profile_.crossPromotion);
    gameServices_ = std::make_unique<SimulatedGameServices>(scheduler_, profile_.gameServices);
    tracking_ = std::make_unique<SimulatedTrackingPermission>(scheduler_, profile_.tracking);
}

void SdkSystem::UseProfile(SimulationProfile profile) {
    if (pumping_) {
        pendingProfile_ = std::make_unique<SimulationProfile>(std::move(profile));
        return;
    }
    profile_ = std::move(profile);
    MakeSimulations();
}

void SdkSystem::Pump() {
    pumping_ = true;
    if (const bool paused = Application::isPaused(); paused != paused_) {
        paused_ = paused;
        ads_->appStateChanged.Raise(paused ? AppState::Background : AppState::Foreground);
    }
    scheduler_.Pump();
    pumping_ = false;
    if (pendingProfile_) {
        auto next = std::move(pendingProfile_);
        UseProfile(std::move(*next));
    }
}

}  // namespace engine
