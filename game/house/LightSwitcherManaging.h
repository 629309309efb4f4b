#pragma once
// A wall light switch: each use toggles its set of lights on or off (and reports to chapter two). It starts
// in the on state whatever the lights' real state in the scene.
#include <vector>

#include "engine/core/Component.h"
#include "game/shared/Interactable.h"

namespace engine {
class Light;
}  // namespace engine

namespace game {

class LightSwitcherManaging : public engine::Component, public Interactable {
    NV_COMPONENT(LightSwitcherManaging, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<LightSwitcherManaging>& m) {
        m.Bind(NV_METHOD(SwitchLights));
        m.Bind(NV_METHOD(MultiplyLightByFactor));
        m.Bind(NV_METHOD(CheckLevelProgress));
    }
    static void RegisterFields(engine::FieldRegistrar<LightSwitcherManaging>& f) {
        f.Optional(NV_FIELD(lightsControlled));
    }

    // Switched at each use.
    Place InteractionPlace() const override { return {.use = 280, .prompt = 280}; }
    Used Use(Interactor& /*by*/, engine::GameObject& /*target*/) override {
        SwitchLights();
        return Used::taken;
    }
    Prompt PromptFor(const Hand& /*hand*/) const override {
        return Prompt::Shown(lightIsON ? "Switch OFF lights" : "Switch ON lights");
    }

    // Lights switched off keep their intensity.
    void SwitchLights();
    // For animation and cut-scene bindings in the scene, whether the switch is on or off.
    void MultiplyLightByFactor(float factor);
    // Chapter two's (6, 2).
    void CheckLevelProgress();

    std::vector<engine::Ref<engine::Light>> lightsControlled;
    bool lightIsON = true;
};

}  // namespace game
