/*
 * Watches the network and, once real time since startup passes a threshold, holds the game behind
 * a pop-up while it is offline. The settings come from the last run's PlayerPrefs, from the remote
 * record or from the failure to get it; each way sets the flag and thresholds before
 * ApplyMonitoringState starts or stops the single monitor routine. That routine shows and hides
 * the pop-up, which takes and releases the PauseKeeper. _popUpCanBeShown is false while the pop-up
 * is up. The stored count of showings shortens the threshold, also in later runs.
 */
#include "game/services/ServersSynchronizationManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/Sdk.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/shared/PauseKeeper.h"

namespace game {

namespace {

using engine::PlayerPrefs;

// The console follows these lines; nothing else reads them.
void Note(const std::string& what) {
    engine::Log::Info("Internet monitor: " + what);
}

// std::to_string writes six decimals, which are trimmed: 7.5 goes from "7.500000" to "7.5", and 60
// from "60.000000" through "60." to "60". The decimal point stops the trimming before the zero of
// 60 itself.
std::string Seconds(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void ServersSynchronizationManager::Awake() {
    if (_serversMsgUICanvasObj) _serversMsgUICanvasObj->SetActive(false);
    engine::MakeSingleton(*this, instance);
}

void ServersSynchronizationManager::OnDestroy() {
    // A pause still held by this object must not outlast it.
    PauseKeeper::Release(*this);
}

void ServersSynchronizationManager::Start() {
    // Monitoring resumes before any remote answer only if the last record had it on and its
    // threshold was stored.
    if (!PlayerPrefs::HasKey(PREF_LAST_VALUE) || !PlayerPrefs::HasKey(PREF_LAST_STATE)) return;
    if (PlayerPrefs::GetInt(PREF_LAST_STATE) != 1) return;
    _monitoringIsOn = true;
    SetThresholds(PlayerPrefs::GetFloat(PREF_LAST_VALUE));
    ApplyMonitoringState();
}

void ServersSynchronizationManager::AfterMetadataGrabbing(bool monitoringIsOn, float minimumPlaytime) {
    _monitoringIsOn = monitoringIsOn;
    SetThresholds(minimumPlaytime);
    PlayerPrefs::SetInt(PREF_LAST_STATE, monitoringIsOn ? 1 : 0);
    if (monitoringIsOn) PlayerPrefs::SetFloat(PREF_LAST_VALUE, minimumPlaytime);
    ApplyMonitoringState();
}

// Either kind of failure turns monitoring on. Offline, the last stored threshold is used if there
// is one; the stored settings are not changed here.
void ServersSynchronizationManager::OnMetaDataGrabFail(bool offline) {
    _monitoringIsOn = true;
    const float value =
        !offline ? kOnlineFailThreshold : PlayerPrefs::GetFloat(PREF_LAST_VALUE, kOfflineFailThreshold);
    SetThresholds(value);
    ApplyMonitoringState();
}

void ServersSynchronizationManager::SetThresholds(float value) {
    _monitoringThreshold = value;
    // The base keeps the undivided value, so repeated recalculations do not divide an already
    // divided threshold.
    _baseMonitoringThreshold = value;
}

void ServersSynchronizationManager::RecalculateMonitoringThreshold() {
    const int shown = PlayerPrefs::GetInt(PREF_SHOWN_COUNT, 0);
    if (shown == 0) return;
    // The divisor is one more than the showings, up to a limit. With a base of 300 and
    // _maxThresholdDivisorSteps at 4, two showings give 300 / 3 = 100 and ten give 300 / 5 = 60.
    // The step limit must not be negative, or std::clamp gets its bounds reversed.
    const int divisor = std::clamp(shown + 1, 1, _maxThresholdDivisorSteps + 1);
    _monitoringThreshold = _baseMonitoringThreshold / static_cast<float>(divisor);
}

void ServersSynchronizationManager::ApplyMonitoringState() {
    if (_monitoringIsOn) {
        RecalculateMonitoringThreshold();
        Note("on, threshold " + Seconds(_monitoringThreshold) + " s of real time");
        StartInternetMonitor();
        return;
    }
    StopInternetMonitor();
    PlayerPrefs::DeleteKey(PREF_LAST_VALUE);
    // Forgetting the count means that monitoring switched on later starts from the undivided
    // threshold.
    PlayerPrefs::DeleteKey(PREF_SHOWN_COUNT);
    SetThresholds(kOffThreshold);
    Note("off");
}

void ServersSynchronizationManager::StartInternetMonitor() {
    // A running routine reads the threshold and the flag anew on each pass, so new settings reach
    // it without a restart.
    if (IsRoutineRunning(_monitorRoutine)) return;
    _monitorRoutine = StartRoutine(InternetMonitorRoutine());
}

void ServersSynchronizationManager::StopInternetMonitor() {
    if (IsRoutineRunning(_monitorRoutine)) StopRoutine(_monitorRoutine);
    _monitorRoutine = {};
    // A pop-up left up by a stopped routine would hold the game for good.
    if (!_popUpCanBeShown) HideServersSyncPopUp();
}

bool ServersSynchronizationManager::CheckReachability() {
    _internetIsReachable =
        engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    return _internetIsReachable;
}

engine::Routine ServersSynchronizationManager::InternetMonitorRoutine() {
    while (true) {
        CheckReachability();
        const bool pastThreshold = engine::Time::realtimeSinceStartup() > _monitoringThreshold;
        if (!_internetIsReachable && pastThreshold && _monitoringIsOn) {
            while (!_internetIsReachable && _monitoringIsOn) {
                // Called on each pass, but only the first does anything; after that
                // _popUpCanBeShown is false.
                ShowServersSyncPopUp();
                CheckReachability();
                // Real time is needed because the game is held while the pop-up is up. The network
                // is checked before this wait, so the pop-up stays for one more interval after the
                // connection returns.
                co_await engine::RealSeconds(kPopUpCheckSeconds);
            }
            if (!_popUpCanBeShown) {
                HideServersSyncPopUp();
                engine::Sdk::analytics().CustomEvent(kEventName, "Player_Activated_Internet");
            }
        }
        Note("next check in " + Seconds(static_cast<float>(kIdleCheckSeconds)) + " s of real time");
        co_await engine::RealSeconds(kIdleCheckSeconds);
    }
}

void ServersSynchronizationManager::ShowServersSyncPopUp() {
    if (!_popUpCanBeShown) return;
    _popUpCanBeShown = false;
    PauseKeeper::Take(*this);
    SetPopUpShown(true);
    // The first showing stores 1 and leaves the current threshold alone; later ones raise the
    // count and shorten the threshold at once.
    if (PlayerPrefs::HasKey(PREF_SHOWN_COUNT)) {
        PlayerPrefs::SetInt(PREF_SHOWN_COUNT, PlayerPrefs::GetInt(PREF_SHOWN_COUNT) + 1);
        RecalculateMonitoringThreshold();
    } else {
        PlayerPrefs::SetInt(PREF_SHOWN_COUNT, 1);
    }
    Note(std::string("pop-up shown, ") + PREF_SHOWN_COUNT + " " +
         std::to_string(PlayerPrefs::GetInt(PREF_SHOWN_COUNT)) + ", threshold " +
         Seconds(_monitoringThreshold) + " s");
    engine::Sdk::analytics().CustomEvent(kEventName, "Pop_Up_Shown");
}

void ServersSynchronizationManager::HideServersSyncPopUp() {
    SetPopUpShown(false);
    PauseKeeper::Release(*this);
    // Lets the next offline stretch show the pop-up again.
    _popUpCanBeShown = true;
    Note("pop-up hidden, time scale " + Seconds(engine::Time::timeScale));
}

void ServersSynchronizationManager::SetPopUpShown(bool shown) {
    // Without a canvas object the pause and the count still work; there is just nothing to see.
    if (_serversMsgUICanvasObj) _serversMsgUICanvasObj->SetActive(shown);
}

}  // namespace game
