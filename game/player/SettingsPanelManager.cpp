#include "game/player/SettingsPanelManager.h"

namespace game {

void SettingsPanelManager::Awake() {}

void SettingsPanelManager::Start() {}

void SettingsPanelManager::CharacterSpeedSliderChange() {}

void SettingsPanelManager::CharRotSensitivitySliderChange() {}

}  // namespace game
