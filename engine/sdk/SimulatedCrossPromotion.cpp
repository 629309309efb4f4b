/*
 * Times the pop-up with scheduler tasks: normal and forced requests meet in Open, which refuses
 * before a successful initialisation and while a pop-up is still up.
 */
#include "engine/sdk/SimulatedCrossPromotion.h"

#include "engine/core/Log.h"

namespace engine {

void SimulatedCrossPromotion::Initialize(SdkCallback<bool, std::string> onDone) {
    scheduler_.After(profile_.initDelay, [this, onDone] {
        initialized_ = profile_.initSucceeds;
        onDone.Call("cross-promotion initialisation", profile_.initSucceeds,
                    profile_.initSucceeds ? std::string() : profile_.initError);
    });
}

void SimulatedCrossPromotion::ShowPopup() {
    ++requests_;
    // With showEvery 3, requests 3, 6 and 9 reach Open. The zero test must come first, as the
    // remainder would divide by zero. A request counts even if Open then refuses it.
    if (profile_.showEvery > 0 && requests_ % profile_.showEvery == 0) Open();
}

void SimulatedCrossPromotion::ForceShowPopup() {
    Open();
}

void SimulatedCrossPromotion::Open() {
    if (!initialized_) {
        Log::Warning("Cross-promotion: the pop-up was asked for before the package was initialised");
        return;
    }
    if (showing_) return;
    ++shown_;
    showing_ = true;
    scheduler_.After(0, [this] { popupShown.Raise(); });
    scheduler_.After(profile_.popupSeconds, [this] {
        showing_ = false;
        popupClosed.Raise();
    });
}

}  // namespace engine
