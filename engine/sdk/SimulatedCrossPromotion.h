#pragma once
// The simulated cross-promotion package: initialisation answers after the profile's delay with its success or
// error; once initialised, a normal request shows the pop-up by the package's own rule (every N-th request),
// a forced one always; the pop-up closes after the profile's time.
#include <string>

#include "engine/sdk/CrossPromotion.h"
#include "engine/sdk/SimulationProfile.h"
#include "engine/sdk/SimulationScheduler.h"

namespace engine {

class SimulatedCrossPromotion : public CrossPromotion {
public:
    SimulatedCrossPromotion(SimulationScheduler& scheduler, const SimulationProfile::CrossPromo& profile)
        : scheduler_(scheduler), profile_(profile) {}

    void Initialize(SdkCallback<bool, std::string> onDone) override;
    void ShowPopup() override;
    void ForceShowPopup() override;
    bool isShowing() const override { return showing_; }

    bool initialized() const { return initialized_; }
    int showRequests() const { return requests_; }
    int popupsShown() const { return shown_; }

private:
    void Open();

    SimulationScheduler& scheduler_;
    SimulationProfile::CrossPromo profile_;
    bool initialized_ = false;
    bool showing_ = false;
    int requests_ = 0;
    int shown_ = 0;
};

}  // namespace engine
