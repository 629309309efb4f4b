#include "engine/sdk/SimulatedBannerView.h"

namespace engine {

SimulatedBannerView::SimulatedBannerView(SimulationScheduler& scheduler, std::shared_ptr<AdScript> script,
                                         std::shared_ptr<const std::atomic<bool>> sdkReady,
                                         std::string adUnitId, AdSize size, AdPosition position)
    : scheduler_(scheduler),
      script_(std::move(script)),
      sdkReady_(std::move(sdkReady)),
      adUnitId_(std::move(adUnitId)),
      size_(size),
      position_(position) {}

void SimulatedBannerView::LoadAd(const AdRequest&) {
    if (destroyed_) return;
    ++loadRequests_;
    const std::optional<SdkError> error = script_->NextLoadError(*sdkReady_, adUnitId_);
    const int attempt = loadRequests_;
    scheduler_.After(script_->profile().loadDelay, [weak = weak_from_this(), error, attempt] {
        auto view = weak.lock();
        if (!view || view->destroyed_) return;
        if (error) {
            view->loadFailed.Raise(*error);
            return;
        }
        view->loaded_ = true;
        view->impressionDone_ = false;
        view->info_ = {"banner-" + std::to_string(attempt), "simulated network"};
        view->loaded.Raise();
        view->Impression();
    });
}

void SimulatedBannerView::Show() {
    hidden_ = false;
    Impression();
}

void SimulatedBannerView::Impression() {
    if (!isVisible() || impressionDone_) return;
    impressionDone_ = true;
    scheduler_.After(0, [weak = weak_from_this()] {
        auto view = weak.lock();
        if (!view || !view->isVisible()) return;
        view->impressionRecorded.Raise();
        view->paid.Raise(AdValue{300, "USD"});
    });
}

}  // namespace engine
