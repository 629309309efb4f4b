#pragma once
// A banner view of the mobile ads SDK: made at one of seven positions, it shows the ad it loads unless it is
// hidden. Its events come on the main thread in the platform pump.
#include "engine/sdk/MobileAdsTypes.h"
#include "engine/sdk/SdkError.h"
#include "engine/sdk/SdkEvent.h"

namespace engine {

class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // No more loads or events.
    virtual void Destroy() = 0;
    virtual ResponseInfo responseInfo() const = 0;

    // On screen: an ad is loaded, the view is not hidden and not destroyed.
    virtual bool isVisible() const = 0;
    virtual AdPosition position() const = 0;
    virtual AdSize size() const = 0;

    SdkEvent<> loaded{"banner view loaded"};
    SdkEvent<SdkError> loadFailed{"banner view failed to load"};
    SdkEvent<AdValue> paid{"banner view paid"};
    SdkEvent<> impressionRecorded{"banner view impression"};
    SdkEvent<> clicked{"banner view clicked"};
    SdkEvent<> fullScreenOpened{"banner view opened"};
    SdkEvent<> fullScreenClosed{"banner view closed"};
};

}  // namespace engine
