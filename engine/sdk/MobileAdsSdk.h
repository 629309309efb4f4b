#pragma once
// The mobile ads SDK: its start, app-open ads, banner views and the application-state notifier. Its consent
// platform is a separate interface (ConsentPlatform). Answers come later than the call, on the main thread in
// the platform pump; the state notifier reports each move of the application between foreground and
// background (Engine::SetApplicationPaused) in the first pump after it: a paused application pumps nothing,
// so the move to the background and the way back both arrive when it comes back.
#include <memory>
#include <optional>
#include <string_view>

#include "engine/sdk/AppOpenAd.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/SdkCallback.h"
#include "engine/sdk/SdkError.h"
#include "engine/sdk/SdkEvent.h"

namespace engine {

class MobileAdsSdk {
public:
    using AppOpenLoaded = SdkCallback<std::shared_ptr<AppOpenAd>, std::optional<SdkError>>;

    virtual ~MobileAdsSdk() = default;

    // Starts the SDK; `onDone` runs once it is ready (also when it already was).
    virtual void Initialize(SdkCallback<> onDone) = 0;
    virtual bool isInitialized() const = 0;

    // Loads an app-open ad; `onLoaded` gets the ad, or no ad and the error.
    virtual void LoadAppOpenAd(std::string_view adUnitId, const AdRequest& request,
                               AppOpenLoaded onLoaded) = 0;

    virtual std::shared_ptr<BannerView> CreateBannerView(std::string_view adUnitId, AdSize size,
                                                         AdPosition position) = 0;

    SdkEvent<AppState> appStateChanged{"app state notifier"};
};

}  // namespace engine
