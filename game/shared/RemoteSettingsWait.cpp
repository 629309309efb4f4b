/*
 * Polls a flag between sleeps; the settling delay runs even when it was set from the start.
 */
#include "game/shared/RemoteSettingsWait.h"

#include "game/shared/SpecialRemoteData.h"

namespace game {

engine::Routine WaitForRemoteSettings() {
    while (!SpecialRemoteData::dataReceived) co_await engine::Seconds(kRemoteSettingsPollSeconds);
    co_await engine::Seconds(kRemoteSettingsSettleSeconds);
}

}  // namespace game
