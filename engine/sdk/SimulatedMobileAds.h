#pragma once
// The simulated mobile ads SDK. It starts after the profile's delay, loads app-open ads and banner views by
// the profile's outcomes (a load fails while offline, before the start, or without an ad unit id) and keeps
// what the game asked of it for tests and the console.
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdk/AdLog.h"
#include "engine/sdk/AdScript.h"
#include "engine/sdk/MobileAdsSdk.h"
#include "engine/sdk/SimulatedAppOpenAd.h"
#include "engine/sdk/SimulatedBannerView.h"
#include "engine/sdk/SimulationProfile.h"
#include "engine/sdk/SimulationScheduler.h"

namespace engine {

class SimulatedMobileAds : public MobileAdsSdk {
public:
    SimulatedMobileAds(SimulationScheduler& scheduler, const SimulationProfile::MobileAds& profile,
                       std::shared_ptr<AdLog> log = std::make_shared<AdLog>());

    void Initialize(SdkCallback<> onDone) override;
    bool isInitialized() const override { return *initialized_; }
    void LoadAppOpenAd(std::string_view adUnitId, const AdRequest& request, AppOpenLoaded onLoaded) override;
    std::shared_ptr<BannerView> CreateBannerView(std::string_view adUnitId, AdSize size,
                                                 AdPosition position) override;

    int initializeCalls() const { return initializeCalls_; }
    // Starts asked for from a thread other than the one that made the SDK (the main thread), which a real
    // SDK does not allow.
    int initializeCallsOffMainThread() const { return initializeCallsOffMainThread_; }
    int appOpenLoadRequests() const { return appOpenLoads_; }
    const std::string& lastAppOpenAdUnitId() const { return lastAppOpenUnit_; }
    // The ads handed out and the views made, while something still holds them.
    std::vector<std::shared_ptr<SimulatedAppOpenAd>> appOpenAds() const;
    std::vector<std::shared_ptr<SimulatedBannerView>> bannerViews() const;

private:
    SimulationScheduler& scheduler_;
    SimulationProfile::MobileAds profile_;
    std::shared_ptr<AdLog> log_;
    std::shared_ptr<std::atomic<bool>> initialized_ = std::make_shared<std::atomic<bool>>(false);
    bool initializing_ = false;
    std::vector<SdkCallback<>> waitingForStart_;
    std::shared_ptr<AdScript> appOpenScript_;
    std::shared_ptr<AdScript> bannerScript_;
    int initializeCalls_ = 0;
    std::atomic<int> initializeCallsOffMainThread_ = 0;
    std::thread::id mainThread_ = std::this_thread::get_id();
    int appOpenLoads_ = 0;
    std::string lastAppOpenUnit_;
    std::vector<std::weak_ptr<SimulatedAppOpenAd>> appOpenAds_;
    std::vector<std::weak_ptr<SimulatedBannerView>> bannerViews_;
};

}  // namespace engine
