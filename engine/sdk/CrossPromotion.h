#pragma once
// The cross-promotion pop-up package: initialised once (success or failure later), then asked to show its
// pop-up under its own showing rules, or forced to show it.
#include <string>

#include "engine/sdk/SdkCallback.h"
#include "engine/sdk/SdkEvent.h"

namespace engine {

class CrossPromotion {
public:
    virtual ~CrossPromotion() = default;

    // `onDone` gets whether it worked and, if not, why.
    virtual void Initialize(SdkCallback<bool, std::string> onDone) = 0;
    virtual void ShowPopup() = 0;
    virtual void ForceShowPopup() = 0;
    virtual bool isShowing() const = 0;

    SdkEvent<> popupShown{"cross-promotion pop-up shown"};
    SdkEvent<> popupClosed{"cross-promotion pop-up closed"};
};

}  // namespace engine
