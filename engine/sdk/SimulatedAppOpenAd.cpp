/*
 * Takes one app-open ad through its single show: the outcome is decided in Show, and the events
 * follow through the scheduler. Callbacks hold the ad weakly, so it must be owned by a shared_ptr
 * for its events to arrive, and dropping it silences them.
 */
#include "engine/sdk/SimulatedAppOpenAd.h"

namespace engine {

SimulatedAppOpenAd::SimulatedAppOpenAd(SimulationScheduler& scheduler, std::shared_ptr<AdScript> script,
                                       std::shared_ptr<AdLog> log, ResponseInfo info)
    : scheduler_(scheduler),
      script_(std::move(script)),
      log_(std::move(log)),
      info_(std::move(info)),
      expires_(WallClock::Now() + kLifetime) {}

bool SimulatedAppOpenAd::CanShowAd() const {
    return !shown_ && !destroyed_ && WallClock::Now() < expires_;
}

// The destroyed flag is checked when the callback is due, so a Destroy after Show also stops the
// events already queued, the closing one included.
template <class F>
void SimulatedAppOpenAd::Later(double seconds, F f) {
    scheduler_.After(seconds, [weak = weak_from_this(), f] {
        if (auto ad = weak.lock(); ad && !ad->destroyed_) f(*ad);
    });
}

void SimulatedAppOpenAd::Fail(SdkError error) {
    Later(0, [error](SimulatedAppOpenAd& ad) {
        ad.log_->Add("app-open", "failed", "(" + error.message + ")");
        ad.fullScreenFailed.Raise(error);
    });
}

void SimulatedAppOpenAd::Show() {
    if (destroyed_) return;
    if (!CanShowAd()) {
        Fail(AdScript::NotReady());
        return;
    }
    // Set before the outcome is drawn: a failed show uses up the ad too, and a second Show gets
    // the not-ready failure.
    shown_ = true;
    if (script_->NextShow() == AdShowOutcome::Fail) {
        Fail(AdScript::ShowFailed());
        return;
    }
    const bool tapped = script_->profile().clicked;
    Later(0, [tapped](SimulatedAppOpenAd& ad) {
        ad.showing_ = true;
        ad.log_->Add("app-open", "shown");
        ad.fullScreenOpened.Raise();
        ad.impressionRecorded.Raise();
        ad.paid.Raise(AdValue{1200, "USD"});
        if (tapped) ad.clicked.Raise();
    });
    Later(script_->profile().openSeconds, [](SimulatedAppOpenAd& ad) {
        ad.showing_ = false;
        ad.log_->Add("app-open", "closed");
        ad.fullScreenClosed.Raise();
    });
}

}  // namespace engine
