#pragma once
// The wait for the special remote settings that the chapter managers, the interaction manager and the
// next-chapter TV share: nobody calls them when the remote record arrives, so each polls the store. The flag
// is checked at once and then every 1.5 s of game time; once it is set, 0.5 s more pass before the waiter
// reads the values, as the record's consumers expect. Never ends while the settings stay missing (the scene's
// end stops the owner's routines).
//
//     engine::Routine ChapterManager::WaitForRemoteSettingsRoutine() {
//         co_await WaitForRemoteSettings();
//         autoInterstitialsOn = SpecialRemoteData::activateAutoAdsMode;
//     }
#include "engine/core/Routine.h"

namespace game {

inline constexpr double kRemoteSettingsPollSeconds = 1.5;
inline constexpr double kRemoteSettingsSettleSeconds = 0.5;

// Awaited inside a component's routine; it touches nothing but the store.
engine::Routine WaitForRemoteSettings();

}  // namespace game
