/*
 * Drives the start of the ads SDK and hands out simulated ads and banner views. Initialize gathers
 * its callers behind one delayed start, which sets a flag shared with the banner views. Loads and
 * views take their outcomes from one script per ad kind. The SDK itself keeps only weak pointers
 * to what it hands out, so the game's own pointers decide how long an ad lives.
 */
#include "engine/sdk/SimulatedMobileAds.h"

namespace engine {
namespace {

template <class T>
std::vector<std::shared_ptr<T>> Alive(const std::vector<std::weak_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& w : list)
        if (auto p = w.lock()) out.push_back(std::move(p));
    return out;
}

}  // namespace

SimulatedMobileAds::SimulatedMobileAds(SimulationScheduler& scheduler,
                                       const SimulationProfile::MobileAds& profile,
                                       std::shared_ptr<AdLog> log)
    : scheduler_(scheduler),
      profile_(profile),
      log_(std::move(log)),
      appOpenScript_(std::make_shared<AdScript>(profile.appOpen)),
      bannerScript_(std::make_shared<AdScript>(profile.banner)) {}

void SimulatedMobileAds::Initialize(SdkCallback<> onDone) {
    ++initializeCalls_;
    if (std::this_thread::get_id() != mainThread_) ++initializeCallsOffMainThread_;
    // After the start a caller still gets its answer through the scheduler, as the earlier ones
    // did.
    if (*initialized_) {
        scheduler_.After(0, [onDone] { onDone.Call("mobile ads initialisation"); });
        return;
    }
    waitingForStart_.push_back(std::move(onDone));
    // Calls made during the start join the list without a second task: three calls within
    // initDelay give one start and three callbacks.
    if (initializing_) return;
    initializing_ = true;
    scheduler_.After(profile_.initDelay, [this] {
        *initialized_ = true;
        initializing_ = false;
        // The flag is already set here, so a callback that calls Initialize again takes the early
        // branch and does not join the list. The clear makes the moved-from list surely empty.
        auto waiting = std::move(waitingForStart_);
        waitingForStart_.clear();
        for (const auto& callback : waiting) callback.Call("mobile ads initialisation");
    });
}

void SimulatedMobileAds::LoadAppOpenAd(std::string_view adUnitId, const AdRequest&, AppOpenLoaded onLoaded) {
    ++appOpenLoads_;
    lastAppOpenUnit_ = std::string(adUnitId);
    // The outcome is drawn at the request, not when the delay ends: a load asked for before the
    // start keeps its error even if the start comes meanwhile.
    const std::optional<SdkError> error = appOpenScript_->NextLoadError(*initialized_, adUnitId);
    // Copied because further loads may raise the counter before the task runs; the second
    // request's ad is "app-open-2" in any case.
    const int attempt = appOpenLoads_;
    scheduler_.After(profile_.appOpen.loadDelay, [this, error, attempt, onLoaded] {
        if (error) {
            onLoaded.Call("app-open ad load", nullptr, error);
            return;
        }
        auto ad = std::make_shared<SimulatedAppOpenAd>(
            scheduler_, appOpenScript_, log_,
            ResponseInfo{"app-open-" + std::to_string(attempt), "simulated network"});
        // Drops entries whose ad is gone, so the list does not grow with each load. It runs only
        // when an ad is added, so readers still filter through Alive.
        std::erase_if(appOpenAds_, [](const auto& w) { return w.expired(); });
        appOpenAds_.push_back(ad);
        onLoaded.Call("app-open ad load", ad, std::nullopt);
    });
}

std::shared_ptr<BannerView> SimulatedMobileAds::CreateBannerView(std::string_view adUnitId, AdSize size,
                                                                 AdPosition position) {
    auto view = std::make_shared<SimulatedBannerView>(scheduler_, bannerScript_, initialized_, log_,
                                                      std::string(adUnitId), size, position);
    std::erase_if(bannerViews_, [](const auto& w) { return w.expired(); });
    bannerViews_.push_back(view);
    return view;
}

std::vector<std::shared_ptr<SimulatedAppOpenAd>> SimulatedMobileAds::appOpenAds() const {
    return Alive(appOpenAds_);
}

std::vector<std::shared_ptr<SimulatedBannerView>> SimulatedMobileAds::bannerViews() const {
    return Alive(bannerViews_);
}

}  // namespace engine
