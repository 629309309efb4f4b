/*
 * Turns the remote ads record into saved preferences and passes them to the two ad managers. A
 * record first replaces the values held here; with ads on they are saved, read back and applied,
 * and with ads off a routine takes the ads down repeatedly. A delayed start and a failed fetch go
 * straight to the applying step, which uses the held values where nothing usable is saved. The
 * held values must therefore be updated before saving or applying.
 */
#include "game/services/AdsStateManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/AdbomAdsManager.h"
#include "game/services/MediationAdsManager.h"
#include "game/shared/DecimalText.h"

namespace game {

namespace {

using engine::PlayerPrefs;

// The shortest dot decimal that reads back as the same float ("90", "45.25"), whatever the device's language.
std::string CooldownText(float seconds) {
    // The shortest text of a float is far shorter than 32 characters, so the conversion cannot run
    // out of room.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, seconds);
    return std::string(text, written.ptr);
}

// Any other text, an empty one included, reads as off.
bool SavedBannerIsOn(const std::string& text) {
    return text == "true" || text == "True" || text == "TRUE";
}

// Takes an optional so that one test serves both the remote number and saved text that did not
// parse; NaN and infinity are refused too.
bool UsableCooldown(std::optional<float> seconds) {
    return seconds && std::isfinite(*seconds) && *seconds > 0;
}

// The providers' own position codes: the mediation SDK's 1 top and 2 bottom, the mobile ads SDK's seven.
constexpr int kMediationBannerPositions[] = {1, 2};
// The valid codes run from 0 to 6.
constexpr int kAdbomBannerPositionCount = 7;

bool IsMediationBannerPosition(int code) {
    return std::ranges::find(kMediationBannerPositions, code) != std::end(kMediationBannerPositions);
}

bool IsAdbomBannerPosition(int code) {
    return code >= 0 && code < kAdbomBannerPositionCount;
}

}  // namespace

void AdsStateManager::Awake() {
    engine::MakeSingleton(*this, instance);
}

void AdsStateManager::Start() {
    // An instance that did not become the singleton schedules nothing.
    if (instance.get() != this) return;
    const bool checkedIn = _initAdsWhenStatePrefSaved && PlayerPrefs::HasKey(PREF_CHECKIN_DONE);
    // The call is made by name, so the string must match the method bound in RegisterMethods.
    if (_activateAdsDirectly || checkedIn) Invoke("ApplySavedAdsState", kSavedStateDelaySeconds);
}

void AdsStateManager::AfterMetadataGrabbing(const AdsMetaData& record) {
    _initAdsWhenStatePrefSaved = record.InitAdsWhenStatePrefIsSaved;
    _disableAdsEvenWithStatePrefSaved = record.DisableAdsEvenWithStatePrefSaved;
    _defaultBannerState = record.BannerStateIsON;
    TakeRemoteCooldown(record.InterstitialCoolDown);
    _idKeyIsRemote = record.intelCoreI9;
    _remoteIdKey = record.alienWareArm.value_or("");
    // Any other provider code is kept as it came: it stands for "no banner from either provider".
    _defaultBannerAdProvider = record.BannerProvider;
    TakeRemoteBannerPositions(record.LevelPlayBannerPos, record.AdbomBannerPos);
    // Comes last because saving reads the members set above: a record with cool-down 45.25 must be
    // in place before its text is written.
    SaveOrDisableAdsState(record.AdsAreON);
}

void AdsStateManager::TakeRemoteCooldown(float seconds) {
    if (UsableCooldown(seconds)) {
        _defaultInterstitialCountdown = seconds;
        return;
    }
    engine::Log::Warning(name() +
                         ": the remote interstitial cool-down is not a positive number of seconds; " +
                         CooldownText(_defaultInterstitialCountdown) + " s is kept");
}

void AdsStateManager::TakeRemoteBannerPositions(int mediationBannerPos, int adbomBannerPos) {
    TakeRemotePosition("LevelPlayBannerPos", mediationBannerPos, IsMediationBannerPosition,
                       _defaultMediationBannerPos);
    TakeRemotePosition("AdbomBannerPos", adbomBannerPos, IsAdbomBannerPosition, _defaultAdbomBannerPos);
}

// Changes the position only for an accepted code: with 1 held, a mediation code of 3 is logged and
// 1 stays.
void AdsStateManager::TakeRemotePosition(const char* key, int code, bool (*isPosition)(int), int& position) {
    if (isPosition(code)) {
        position = code;
        return;
    }
    engine::Log::Warning(name() + ": " + key + " " + std::to_string(code) + " is not a banner position; " +
                         std::to_string(position) + " is kept");
}

void AdsStateManager::OnMetaDataGrabFail() {
    ApplySavedAdsState();
}

void AdsStateManager::SaveOrDisableAdsState(bool adsOn) {
    if (adsOn) {
        SaveAdsState();
        ApplySavedAdsState();
    } else if (!IsRoutineRunning(_disableAdsRoutine)) {
        _disableAdsRoutine = StartRoutine(DisableAdsRoutine());
    }
}

void AdsStateManager::SaveAdsState() {
    PlayerPrefs::SetInt(PREF_CHECKIN_DONE, 1);
    PlayerPrefs::SetString(PREF_COOLDOWN_VALUE, CooldownText(_defaultInterstitialCountdown));
    PlayerPrefs::SetString(PREF_LAST_SVD_BNNR_STATE, _defaultBannerState ? "true" : "false");
    PlayerPrefs::SetInt(PREF_LAST_SVD_BNNR_PROVIDER, _defaultBannerAdProvider);
    PlayerPrefs::SetInt(PREF_LAST_SVD_MEDIATION_BNNR_POS, _defaultMediationBannerPos);
    PlayerPrefs::SetInt(PREF_LAST_SVD_ADBOM_BNNR_POS, _defaultAdbomBannerPos);
}

// The banner choice and cool-down are handed over before the mediation ads are started. Without a
// mediation manager nothing is applied, not even the other provider's banner.
void AdsStateManager::ApplySavedAdsState() {
    MediationAdsManager* mediation = MediationAdsManager::instance.get();
    if (!mediation) {
        engine::Log::Warning("AdsStateManager: no mediation ads manager to apply the ad state to");
        return;
    }
    ApplySavedBanner();
    const auto saved = PlayerPrefs::HasKey(PREF_COOLDOWN_VALUE)
                           ? DecimalText::Parse(PlayerPrefs::GetString(PREF_COOLDOWN_VALUE))
                           : std::nullopt;
    // A saved "45.25" wins over the held value; a missing key, or a saved "0", falls back to it.
    mediation->SetInterstitialsCooldown(UsableCooldown(saved) ? *saved : _defaultInterstitialCountdown);
    if (!_adsDisabled) mediation->InitMediationAds();
}

// Needs a live mediation manager, which the caller has checked. With the banner on, provider 0
// gives it to mediation, 1 to the mobile ads manager, and 2 to neither.
void AdsStateManager::ApplySavedBanner() {
    MediationAdsManager& mediation = *MediationAdsManager::instance;
    if (!PlayerPrefs::HasKey(PREF_LAST_SVD_BNNR_STATE)) {
        mediation.SetShowMediationBanner(_defaultBannerState);
        return;
    }
    const bool bannerOn = SavedBannerIsOn(PlayerPrefs::GetString(PREF_LAST_SVD_BNNR_STATE));
    const int provider = PlayerPrefs::GetInt(PREF_LAST_SVD_BNNR_PROVIDER, 0);
    mediation.SetShowMediationBanner(bannerOn && provider == static_cast<int>(BannerAdProvider::Mediation));
    AdbomAdsManager* adbom = AdbomAdsManager::Instance.get();
    if (!bannerOn || provider != static_cast<int>(BannerAdProvider::Adbom) || !adbom) return;
    const int position = PlayerPrefs::GetInt(PREF_LAST_SVD_ADBOM_BNNR_POS, 0);
    // The saved code is checked again before use, and the position is set before the load because
    // the banner view is made at the position then in force.
    adbom->AdbomBannerPosition = IsAdbomBannerPosition(position) ? position : 0;
    adbom->InitializeAndShowBannerAd();
}

// On real time: a held game (time scale 0) does not keep the ads up.
engine::Routine AdsStateManager::DisableAdsRoutine() {
    // Tested once, before the loop: the first pass deletes the check-in key, so testing it on each
    // pass would end the take-down early.
    if (!_disableAdsEvenWithStatePrefSaved || !PlayerPrefs::HasKey(PREF_CHECKIN_DONE)) {
        co_await engine::NextFrame();
        co_return;
    }
    // Steps of 0.5 s over 10 s give 20 passes, at 0, 0.5 and so on up to 9.5. Each pass looks the
    // managers up again, so one that appears meanwhile is handled too.
    for (double timer = 0; timer < kDisableAdsSeconds; timer += kDisableAdsStepSeconds) {
        TakeAdsDown();
        co_await engine::RealSeconds(kDisableAdsStepSeconds);
    }
    co_await engine::NextFrame();
}

void AdsStateManager::TakeAdsDown() {
    _adsDisabled = true;
    // Only the check-in mark is removed. The saved cool-down and banner keys stay, and
    // ApplySavedAdsState reads them without looking at the mark.
    PlayerPrefs::DeleteKey(PREF_CHECKIN_DONE);
    if (MediationAdsManager* mediation = MediationAdsManager::instance.get()) {
        mediation->SetShowMediationBanner(_defaultBannerState);
        mediation->SetAreAdsInitialized(false);
        mediation->SetInterstitialsCooldown(_defaultInterstitialCountdown);
        mediation->HideBanners();
    }
    if (AdbomAdsManager* adbom = AdbomAdsManager::Instance.get()) adbom->DestroyBannerView();
}

}  // namespace game
