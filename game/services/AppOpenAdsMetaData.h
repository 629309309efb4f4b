#pragma once
// The app-open ads part of the remote configuration, for the mobile ads manager. The unit identifier comes
// enciphered (for TextDecryptor).
#include "engine/json/JsonRecord.h"

namespace game {

struct AppOpenAdsMetaData {
    bool ActivateAppOpenAds = false;
    int AppOpenInMainMenuFreq = 1;  // every N-th main-menu visit
    int AppOpenAdsOrientation = 0;
    bool intelCoreI10 = false;
    engine::json::NullableString alienWareOpenArm;  // enciphered
    bool showGdprOptions = false;

    template <class B>
    void Bind(B& b) {
        b("ActivateAppOpenAds", ActivateAppOpenAds);
        b("AppOpenInMainMenuFreq", AppOpenInMainMenuFreq);
        b("AppOpenAdsOrientation", AppOpenAdsOrientation);
        b("intelCoreI10", intelCoreI10);
        b("alienWareOpenArm", alienWareOpenArm);
        b("showGdprOptions", showGdprOptions);
    }
};

}  // namespace game
