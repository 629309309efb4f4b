#pragma once
// Decides when the mediation ads start, with which banner and cool-down, and which provider shows the banner,
// from the remote ads record or the snapshot of it saved at the last launch (the check-in). A persistent
// service. A record with ads on writes the snapshot and applies it; a record with ads off takes the ads down
// for 10 s of real time and removes the check-in; a failed fetch applies the snapshot (or the defaults).
//
// The same record again writes the same snapshot and applies it again, which starts nothing twice: the
// mediation manager starts once, and a running take-down is not started a second time. With a check-in the
// snapshot is applied 5 s of game time after start, without waiting for the network.
//
// A remote cool-down that is not a positive number (a record that leaves it out reads 0) keeps the current
// one, and a banner position outside its provider's codes keeps the current position, both logged: neither
// may turn every action into an interstitial or put a banner nowhere. A saved cool-down that does not read
// back as a positive number counts as absent.
#include <string>

#include "engine/core/Component.h"
#include "game/services/AdsMetaData.h"
#include "game/shared/PersistedKeys.h"

namespace game {

class AdsStateManager : public engine::Component {
    NV_COMPONENT(AdsStateManager, engine::Component)

protected:
    void Awake() override;
    void Start() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<AdsStateManager>& m) {
        m.Bind(NV_METHOD(ApplySavedAdsState));
    }

    // The cool-down when nothing is saved and no remote record says otherwise.
    static constexpr float kDefaultInterstitialCountdown = 90.0f;
    static constexpr double kDisableAdsSeconds = 10;
    static constexpr double kDisableAdsStepSeconds = 0.5;
    static constexpr float kSavedStateDelaySeconds = 5;

    static constexpr const char* PREF_CHECKIN_DONE = PersistedKeys::checkInDone;
    static constexpr const char* PREF_COOLDOWN_VALUE = PersistedKeys::interstitialCooldown;
    static constexpr const char* PREF_LAST_SVD_BNNR_STATE = PersistedKeys::bannerState;
    static constexpr const char* PREF_LAST_SVD_BNNR_PROVIDER = PersistedKeys::bannerProvider;
    static constexpr const char* PREF_LAST_SVD_MEDIATION_BNNR_POS = PersistedKeys::mediationBannerPosition;
    static constexpr const char* PREF_LAST_SVD_ADBOM_BNNR_POS = PersistedKeys::adbomBannerPosition;

    enum class BannerAdProvider : int { Mediation = 0, Adbom = 1 };

    // The remote ads record: its values after `AdsAreON` replace the scene's, then the snapshot is written
    // and applied (ads on) or the ads are taken down (ads off).
    void AfterMetadataGrabbing(const AdsMetaData& record);
    void OnMetaDataGrabFail();
    // Applies the check-in snapshot (or the defaults) to both ad managers.
    void ApplySavedAdsState();

    // The interstitial cool-down in seconds; the chapters also use it as the automatic-interstitial interval.
    float InterstitialCountDown() const { return _defaultInterstitialCountdown; }
    int MediationBannerPosition() const { return _defaultMediationBannerPos; }
    bool IdKeyIsRemote() const { return _idKeyIsRemote; }
    const std::string& TheRemoteIdKey() const { return _remoteIdKey; }
    bool AdsDisabled() const { return _adsDisabled; }

    // The live manager.
    static inline engine::Ref<AdsStateManager> instance;

    // Scene setting: apply the saved state 5 s after start even without a check-in.
    bool _activateAdsDirectly = false;

private:
    void SaveOrDisableAdsState(bool adsOn);
    void SaveAdsState();
    void ApplySavedBanner();
    engine::Routine DisableAdsRoutine();
    void TakeAdsDown();
    void TakeRemoteCooldown(float seconds);
    void TakeRemoteBannerPositions(int mediationBannerPos, int adbomBannerPos);
    void TakeRemotePosition(const char* key, int code, bool (*isPosition)(int), int& position);

    bool _initAdsWhenStatePrefSaved = true;
    bool _disableAdsEvenWithStatePrefSaved = true;
    bool _defaultBannerState = false;
    float _defaultInterstitialCountdown = kDefaultInterstitialCountdown;
    bool _idKeyIsRemote = false;
    std::string _remoteIdKey;
    int _defaultBannerAdProvider = static_cast<int>(BannerAdProvider::Mediation);
    int _defaultMediationBannerPos = 1;
    int _defaultAdbomBannerPos = 0;
    bool _adsDisabled = false;
    engine::RoutineHandle _disableAdsRoutine;
};

}  // namespace game
