/*
 * Builds the simulated SDKs from the profile in force and drives them from Pump. Those that answer
 * later share one scheduler, so their callbacks run inside Pump, after the application-state
 * changes queued by OnApplicationPause have been raised. A profile change replaces the whole set
 * at once, or at the end of the pump when it is asked for during one.
 */
#include "engine/sdk/SdkSystem.h"

#include <utility>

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
    // Queued callbacks may point into the objects replaced below, so they are dropped first. Fakes
    // put in with Install are replaced too; the ad log is handed on.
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
    // A callback of an SDK that would be destroyed may be running. If several profiles arrive in
    // one pump, the last wins.
    if (pumping_) {
        pendingProfile_ = std::make_unique<SimulationProfile>(std::move(profile));
        return;
    }
    profile_ = std::move(profile);
    MakeSimulations();
}

void SdkSystem::OnApplicationPause(bool paused) {
    // Only changes are queued: pause, pause, resume from the foreground gives one Background and
    // one Foreground.
    if (paused == paused_) return;
    paused_ = paused;
    appStates_.push_back(paused ? AppState::Background : AppState::Foreground);
}

void SdkSystem::Pump() {
    pumping_ = true;
    // A paused application pumps nothing: the move to the background and the way back both arrive here,
    // in order, in the first frame after the return.
    for (const AppState state : std::exchange(appStates_, {})) ads_->appStateChanged.Raise(state);
    scheduler_.Pump();
    // Lowered before the pending profile is applied, or UseProfile would only store it again.
    pumping_ = false;
    if (pendingProfile_) {
        auto next = std::move(pendingProfile_);
        UseProfile(std::move(*next));
    }
}

}  // namespace engine
