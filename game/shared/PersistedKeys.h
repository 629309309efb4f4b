#pragma once
// The names under which the game keeps its state in the key/value store, in one place: a key written by one
// class and read by another (the chapter to continue, the player's settings) must be spelt the same in both,
// and every one of them is read back by installed games, so none may change. The classes that own a key keep
// their own constant for it (`AdsStateManager::PREF_CHECKIN_DONE`) defined from here.
namespace game::PersistedKeys {

// The build index of the chapter to continue (int): written at each chapter's end, read by the main menu.
inline constexpr const char* lastLevel = "Last_LevelPROG";
// The player's settings, dot decimals as text: walking speed and look sensitivity.
inline constexpr const char* characterSpeed = "Char_speedo";
inline constexpr const char* rotationSensitivity = "Char_Rot_Sens";

// Consent and start-up.
inline constexpr const char* playerIsInEea = "PrefPlayerIsInEEA";
inline constexpr const char* appOpenAdUnit = "RegistredOpenAppPRef";
inline constexpr const char* appOpenOrientation = "RegistredOpenAppOrienPRef";
inline constexpr const char* uniqueUserRecorded = "Unique_User_recorded";
inline constexpr const char* playerSawPrivacyBox = "PlayerSawBoxBefore";

// The saved ad state (the check-in snapshot).
inline constexpr const char* checkInDone = "CHECKIN_DONE";
inline constexpr const char* interstitialCooldown = "CoolingDowno";
inline constexpr const char* bannerState = "LastSvdBnneroStatus";
inline constexpr const char* bannerProvider = "LastSvdBnneroProvider";
inline constexpr const char* mediationBannerPosition = "LastSvdLvlPlayBnneroProvider";
inline constexpr const char* adbomBannerPosition = "LastSvdAdbomBnneroProvider";

// The rating prompt's playtime and the internet monitor's pop-up.
inline constexpr const char* cumulatedPlaytime = "PREF_PlayerCumPlaytime";
inline constexpr const char* serversSyncShownCount = "ServersSyncShownCountPOP";
inline constexpr const char* lastRemoteServersSyncValue = "LastRemotelyGrabbedSScVal";
inline constexpr const char* lastRemoteServersSyncState = "LastRemotelySScState";

}  // namespace game::PersistedKeys
