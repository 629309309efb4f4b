#pragma once
// The simulated tracking permission: while the status is undetermined a request shows the platform's prompt
// and the profile's answer comes after its delay; afterwards requests answer with the stored status, a frame
// later.
#include "engine/sdk/SimulationProfile.h"
#include "engine/sdk/SimulationScheduler.h"
#include "engine/sdk/TrackingPermission.h"

namespace engine {

class SimulatedTrackingPermission : public TrackingPermission {
public:
    SimulatedTrackingPermission(SimulationScheduler& scheduler, const SimulationProfile::Tracking& profile)
        : scheduler_(scheduler), profile_(profile), status_(profile.status) {}

    void RequestAuthorization(SdkCallback<TrackingStatus> onAnswer) override;
    TrackingStatus status() const override { return status_; }

    int promptsShown() const { return prompts_; }

private:
    SimulationScheduler& scheduler_;
    SimulationProfile::Tracking profile_;
    TrackingStatus status_;
    bool prompting_ = false;
    int prompts_ = 0;
};

}  // namespace engine
