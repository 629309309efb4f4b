/*
 * Simulates a banner that is visible while it is loaded, not hidden and not destroyed; the log
 * gets an entry when it comes on screen, not on each call. LoadAd draws its outcome at once and
 * delivers it later. Both a finished load and Show end in Impression, which reports once per
 * loaded ad.
 */
#include "engine/sdk/SimulatedBannerView.h"

namespace engine {

SimulatedBannerView::SimulatedBannerView(SimulationScheduler& scheduler, std::shared_ptr<AdScript> script,
                                         std::shared_ptr<const std::atomic<bool>> sdkReady,
                                         std::shared_ptr<AdLog> log, std::string adUnitId, AdSize size,
                                         AdPosition position)
    : scheduler_(scheduler),
      script_(std::move(script)),
      sdkReady_(std::move(sdkReady)),
      log_(std::move(log)),
      adUnitId_(std::move(adUnitId)),
      size_(size),
      position_(position) {}

void SimulatedBannerView::LoadAd(const AdRequest&) {
    if (destroyed_) return;
    ++loadRequests_;
    const std::optional<SdkError> error = script_->NextLoadError(*sdkReady_, adUnitId_);
    // Kept for the response id: with two loads in flight the first answer is still named banner-1,
    // though the counter already stands at 2.
    const int attempt = loadRequests_;
    scheduler_.After(script_->profile().loadDelay, [weak = weak_from_this(), error, attempt] {
        auto view = weak.lock();
        if (!view || view->destroyed_) return;
        // A failed refresh leaves the ad loaded before it in place.
        if (error) {
            view->loadFailed.Raise(*error);
            return;
        }
        const bool wasVisible = view->isVisible();
        view->loaded_ = true;
        // Each loaded ad earns its own impression, even when it replaces one already on screen.
        view->impressionDone_ = false;
        if (!wasVisible && view->isVisible()) view->log_->Add("banner", "shown", view->At());
        view->info_ = {"banner-" + std::to_string(attempt), "simulated network"};
        view->loaded.Raise();
        view->Impression();
    });
}

void SimulatedBannerView::Show() {
    const bool wasVisible = isVisible();
    // Before a load this only clears the flag; the banner then appears when its ad arrives.
    hidden_ = false;
    if (!wasVisible && isVisible()) log_->Add("banner", "shown", At());
    Impression();
}

void SimulatedBannerView::Hide() {
    if (isVisible()) log_->Add("banner", "hidden", At());
    // Also holds for loads still to come: an ad that arrives while the view is hidden stays off
    // screen until Show.
    hidden_ = true;
}

void SimulatedBannerView::Destroy() {
    if (!destroyed_ && loaded_) log_->Add("banner", "destroyed", At());
    destroyed_ = true;
}

std::string SimulatedBannerView::At() const {
    static constexpr const char* kNames[] = {"top",         "bottom",       "top left", "top right",
                                             "bottom left", "bottom right", "centre"};
    // Index 1 gives "at bottom"; 7 or more lies past the table and gives "at an unknown place".
    const auto index = static_cast<std::size_t>(position_);
    return std::string("at ") + (index < std::size(kNames) ? kNames[index] : "an unknown place");
}

void SimulatedBannerView::Impression() {
    if (!isVisible() || impressionDone_) return;
    // Set when the event is queued, so a Hide and Show within one frame do not queue a second
    // impression.
    impressionDone_ = true;
    scheduler_.After(0, [weak = weak_from_this()] {
        auto view = weak.lock();
        if (!view || !view->isVisible()) return;
        view->impressionRecorded.Raise();
        view->paid.Raise(AdValue{300, "USD"});
    });
}

}  // namespace engine
