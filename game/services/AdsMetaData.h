#pragma once
// The ads part of the remote configuration, for the mobile ads manager and the saved ad state. The banner
// unit identifier comes enciphered (for TextDecryptor); the mediation app key comes as plain text.
#include "engine/json/JsonRecord.h"

namespace game {

struct AdsMetaData {
    bool AdsAreON = false;
    bool InitAdsWhenStatePrefIsSaved = false;
    bool DisableAdsEvenWithStatePrefSaved = false;
    bool BannerStateIsON = false;
    int BannerProvider = 0;      // 0 ad mediation, 1 mobile ads
    int LevelPlayBannerPos = 1;  // ad mediation's banner position, 1 = top
    int AdbomBannerPos = 0;
    bool useBomBannerI7 = false;
    engine::json::NullableString alienBomBannerWareArm;  // enciphered
    float InterstitialCoolDown = 0;                      // seconds
    bool intelCoreI9 = false;
    engine::json::NullableString alienWareArm;  // plain text

    template <class B>
    void Bind(B& b) {
        b("AdsAreON", AdsAreON);
        b("InitAdsWhenStatePrefIsSaved", InitAdsWhenStatePrefIsSaved);
        b("DisableAdsEvenWithStatePrefSaved", DisableAdsEvenWithStatePrefSaved);
        b("BannerStateIsON", BannerStateIsON);
        b("BannerProvider", BannerProvider);
        b("LevelPlayBannerPos", LevelPlayBannerPos);
        b("AdbomBannerPos", AdbomBannerPos);
        b("useBomBannerI7", useBomBannerI7);
        b("alienBomBannerWareArm", alienBomBannerWareArm);
        b("InterstitialCoolDown", InterstitialCoolDown);
        b("intelCoreI9", intelCoreI9);
        b("alienWareArm", alienWareArm);
    }
};

}  // namespace game
