#include "game/player/SettingsPanelManager.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerController.h"
#include "game/shared/DecimalText.h"
#include "game/shared/PauseKeeper.h"
#include "game/shared/PersistedKeys.h"

namespace game {

namespace {

constexpr int kSpeedDecimals = 2;        // "0.00"
constexpr int kSensitivityDecimals = 0;  // "0"

// The stored value; a missing one, or one that is not a number, is (re)written with the default first, so
// that the player, which reads the key without a fallback after a slider change, always finds a number.
float StoredOrCreate(const char* key, float defaultValue, int decimals) {
    if (engine::PlayerPrefs::HasKey(key))
        if (auto stored = DecimalText::Parse(engine::PlayerPrefs::GetString(key))) return *stored;
    const std::string text = DecimalText::Format(defaultValue, decimals);
    engine::PlayerPrefs::SetString(key, text);
    return DecimalText::Parse(text).value_or(defaultValue);
}

// Label and store take the slider's value as the format rounds it; the player then reloads both keys.
void StoreSliderValue(const engine::Slider& slider, engine::Text& label, const char* key, int decimals) {
    const std::string text = DecimalText::Format(slider.value(), decimals);
    label.SetText(text);
    engine::PlayerPrefs::SetString(key, text);
    if (auto* player = PlayerController::instance.get()) player->DeclareCharValuesInGameChange();
}

}  // namespace

void SettingsPanelManager::Awake() {
    const float speed = StoredOrCreate(PersistedKeys::characterSpeed, defaultCharSpeed, kSpeedDecimals);
    const float sensitivity =
        StoredOrCreate(PersistedKeys::rotationSensitivity, defaultRotSensitivity, kSensitivityDecimals);
    charSpeedSlider->SetValue(speed);
    charSpeedTextSpot->SetText(DecimalText::Format(charSpeedSlider->value(), kSpeedDecimals));
    rotSensitivitySlider->SetValue(sensitivity);
    rotSensitivityTxtSpot->SetText(DecimalText::Format(rotSensitivitySlider->value(), kSensitivityDecimals));
}

void SettingsPanelManager::Start() {
    gameObject().SetActive(false);
    _hiddenAtStart = true;
}

void SettingsPanelManager::OnEnable() {
    if (_hiddenAtStart) PauseKeeper::Take(*this);
}

// Also as the panel goes with its scene.
void SettingsPanelManager::OnDisable() {
    PauseKeeper::Release(*this);
}

void SettingsPanelManager::CharacterSpeedSliderChange() {
    StoreSliderValue(*charSpeedSlider, *charSpeedTextSpot, PersistedKeys::characterSpeed, kSpeedDecimals);
}

void SettingsPanelManager::CharRotSensitivitySliderChange() {
    StoreSliderValue(*rotSensitivitySlider, *rotSensitivityTxtSpot, PersistedKeys::rotationSensitivity,
                     kSensitivityDecimals);
}

}  // namespace game
