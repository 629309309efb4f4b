#pragma once
// The settings panel: two sliders, walking speed and look sensitivity. It keeps both values as text in the
// key/value store ("Char_speedo" with two decimals, "Char_Rot_Sens" as a whole number), creates them with its
// defaults when missing, and makes a running player take the stored values at once, so the player always runs
// on what is stored whatever the sliders' own resolution. It fills the sliders when created and then waits
// hidden until a button of the scene shows it. While shown it holds the game paused (PauseKeeper), so the
// game stays stopped under it whoever else lets go.
#include "engine/core/Component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class SettingsPanelManager : public engine::Component {
    NV_COMPONENT(SettingsPanelManager, engine::Component)

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<SettingsPanelManager>& m) {
        m.Bind(NV_METHOD(CharacterSpeedSliderChange));
        m.Bind(NV_METHOD(CharRotSensitivitySliderChange));
    }
    static void RegisterFields(engine::FieldRegistrar<SettingsPanelManager>& f) {
        f.Required(NV_FIELD(charSpeedSlider));
        f.Required(NV_FIELD(charSpeedTextSpot));
        f.Required(NV_FIELD(rotSensitivitySlider));
        f.Required(NV_FIELD(rotSensitivityTxtSpot));
    }

    // Bound to the sliders' value-changed events.
    void CharacterSpeedSliderChange();
    void CharRotSensitivitySliderChange();

    float defaultCharSpeed = 1.8f;
    float defaultRotSensitivity = 90.0f;
    engine::Ref<engine::Slider> charSpeedSlider;
    engine::Ref<engine::Text> charSpeedTextSpot;
    engine::Ref<engine::Slider> rotSensitivitySlider;
    engine::Ref<engine::Text> rotSensitivityTxtSpot;

private:
    // Built shown so that it fills its sliders; its hold starts with the first showing after that.
    bool _hiddenAtStart = false;
};

}  // namespace game
