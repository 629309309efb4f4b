#pragma once
// A loaded app-open ad, as the mobile ads SDK hands it out. It can be shown once; it stops being showable
// when it expires (some hours after loading), once it has been shown, and when destroyed. Its events come on
// the main thread in the platform pump.
#include "engine/sdk/MobileAdsTypes.h"
#include "engine/sdk/SdkError.h"
#include "engine/sdk/SdkEvent.h"

namespace engine {

class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;

    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    // No more events; the ad cannot be shown.
    virtual void Destroy() = 0;
    virtual ResponseInfo responseInfo() const = 0;

    SdkEvent<AdValue> paid{"app-open ad paid"};
    SdkEvent<> impressionRecorded{"app-open ad impression"};
    SdkEvent<> clicked{"app-open ad clicked"};
    SdkEvent<> fullScreenOpened{"app-open ad opened"};
    SdkEvent<> fullScreenClosed{"app-open ad closed"};
    SdkEvent<SdkError> fullScreenFailed{"app-open ad failed to show"};
};

}  // namespace engine
