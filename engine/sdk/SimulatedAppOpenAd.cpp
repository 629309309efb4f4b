#include "engine/sdk/SimulatedAppOpenAd.h"

namespace engine {

SimulatedAppOpenAd::SimulatedAppOpenAd(SimulationScheduler& scheduler, std::shared_ptr<AdScript> script,
                                       ResponseInfo info)
    : scheduler_(scheduler),
      script_(std::move(script)),
      info_(std::move(info)),
      expires_(WallClock::Now() + kLifetime) {}

bool SimulatedAppOpenAd::CanShowAd() const {
    return !shown_ && !destroyed_ && WallClock::Now() < expires_;
}

template <class F>
void SimulatedAppOpenAd::Later(double seconds, F f) {
    scheduler_.After(seconds, [weak = weak_from_this(), f] {
        if (auto ad = weak.lock(); ad && !ad->destroyed_) f(*ad);
    });
}

void SimulatedAppOpenAd::Show() {
    if (destroyed_) return;
    if (!CanShowAd()) {
        Later(0, [](SimulatedAppOpenAd& ad) { ad.fullScreenFailed.Raise(AdScript::NotReady()); });
        return;
    }
    shown_ = true;
    if (script_->NextShow() == AdShowOutcome::Fail) {
        Later(0, [](SimulatedAppOpenAd& ad) { ad.fullScreenFailed.Raise(AdScript::ShowFailed()); });
        return;
    }
    const bool tapped = script_->profile().clicked;
    Later(0, [tapped](SimulatedAppOpenAd& ad) {
        ad.showing_ = true;
        ad.fullScreenOpened.Raise();
        ad.impressionRecorded.Raise();
        ad.paid.Raise(AdValue{1200, "USD"});
        if (tapped) ad.clicked.Raise();
    });
    Later(script_->profile().openSeconds, [](SimulatedAppOpenAd& ad) {
        ad.showing_ = false;
        ad.fullScreenClosed.Raise();
    });
}

}  // namespace engine
