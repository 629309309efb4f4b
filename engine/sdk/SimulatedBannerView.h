#pragma once
// A simulated banner view: each load follows the profile's banner outcomes after its load delay; a loaded
// view is on screen unless hidden. A view whose ad comes on screen records an impression and a paid value;
// the ad log records each time it comes on screen, is hidden or is destroyed.
#include <atomic>
#include <memory>

#include "engine/sdk/AdLog.h"
#include "engine/sdk/AdScript.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/SimulationScheduler.h"

namespace engine {

class SimulatedBannerView : public BannerView, public std::enable_shared_from_this<SimulatedBannerView> {
public:
    SimulatedBannerView(SimulationScheduler& scheduler, std::shared_ptr<AdScript> script,
                        std::shared_ptr<const std::atomic<bool>> sdkReady, std::shared_ptr<AdLog> log,
                        std::string adUnitId, AdSize size, AdPosition position);

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    ResponseInfo responseInfo() const override { return info_; }
    bool isVisible() const override { return loaded_ && !hidden_ && !destroyed_; }
    AdPosition position() const override { return position_; }
    AdSize size() const override { return size_; }

    const std::string& adUnitId() const { return adUnitId_; }
    bool destroyed() const { return destroyed_; }
    int loadRequests() const { return loadRequests_; }

private:
    void Impression();
    std::string At() const;

    SimulationScheduler& scheduler_;
    std::shared_ptr<AdScript> script_;
    std::shared_ptr<const std::atomic<bool>> sdkReady_;
    std::shared_ptr<AdLog> log_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    ResponseInfo info_;
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
    bool impressionDone_ = false;
    int loadRequests_ = 0;
};

}  // namespace engine
