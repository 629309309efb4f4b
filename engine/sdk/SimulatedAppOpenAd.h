#pragma once
// A simulated app-open ad: showable for four hours of wall-clock time after it loaded, once. A show follows
// the profile: it opens (with an impression and a paid value) in the next frame and closes after the
// profile's open time, or fails to show; the ad log records which.
#include <memory>

#include "engine/core/Clock.h"
#include "engine/sdk/AdLog.h"
#include "engine/sdk/AdScript.h"
#include "engine/sdk/AppOpenAd.h"
#include "engine/sdk/SimulationScheduler.h"

namespace engine {

class SimulatedAppOpenAd : public AppOpenAd, public std::enable_shared_from_this<SimulatedAppOpenAd> {
public:
    static constexpr std::chrono::hours kLifetime{4};

    SimulatedAppOpenAd(SimulationScheduler& scheduler, std::shared_ptr<AdScript> script,
                       std::shared_ptr<AdLog> log, ResponseInfo info);

    bool CanShowAd() const override;
    void Show() override;
    void Destroy() override { destroyed_ = true; }
    ResponseInfo responseInfo() const override { return info_; }

    bool isShowing() const { return showing_; }
    bool destroyed() const { return destroyed_; }

private:
    template <class F>
    void Later(double seconds, F f);
    // The show fails in the next frame.
    void Fail(SdkError error);

    SimulationScheduler& scheduler_;
    std::shared_ptr<AdScript> script_;
    std::shared_ptr<AdLog> log_;
    ResponseInfo info_;
    Clock::TimePoint expires_;
    bool shown_ = false;
    bool showing_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
