#pragma once
// The simulated in-app review: a requested flow ends after the profile's delay with fresh review information
// or the profile's error; a launch with information this client handed out, and not launched before, ends
// with the profile's launch result. A successful launch counts as a review shown.
#include <set>

#include "engine/sdk/InAppReview.h"
#include "engine/sdk/SimulationProfile.h"
#include "engine/sdk/SimulationScheduler.h"

namespace engine {

class SimulatedInAppReview : public InAppReview {
public:
    SimulatedInAppReview(SimulationScheduler& scheduler, const SimulationProfile::Review& profile)
        : scheduler_(scheduler), profile_(profile) {}

    SdkOperation<ReviewFlowResult> RequestReviewFlow() override;
    SdkOperation<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info) override;

    int flowRequests() const { return requests_; }
    int reviewsShown() const { return shown_; }

private:
    SimulationScheduler& scheduler_;
    SimulationProfile::Review profile_;
    std::set<std::uint64_t> unused_;
    std::uint64_t lastId_ = 0;
    int requests_ = 0;
    int shown_ = 0;
};

}  // namespace engine
