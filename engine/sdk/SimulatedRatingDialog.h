#pragma once
// The simulated rating dialog: the alert is recorded and stays open until the profile's answer comes after
// its delay (never, when the profile gives none). The rate answer opens the store page.
#include <vector>

#include "engine/sdk/RatingDialog.h"
#include "engine/sdk/SimulationProfile.h"
#include "engine/sdk/SimulationScheduler.h"

namespace engine {

class SimulatedRatingDialog : public RatingDialog {
public:
    SimulatedRatingDialog(SimulationScheduler& scheduler, const SimulationProfile::Rating& profile)
        : scheduler_(scheduler), profile_(profile) {}

    void ShowRateAlert(const RateAlert& alert, SdkCallback<RateAnswer> onAnswer) override;
    bool isShowing() const override { return showing_ > 0; }

    const std::vector<RateAlert>& alertsShown() const { return shown_; }

private:
    SimulationScheduler& scheduler_;
    SimulationProfile::Rating profile_;
    std::vector<RateAlert> shown_;
    int showing_ = 0;
};

}  // namespace engine
