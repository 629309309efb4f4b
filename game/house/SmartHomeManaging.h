#pragma once
// The smart-home panel next to the house door: each use switches every managed light of the house off
// (intensity 0) or back on to the intensity it had when the scene started. Each managed light carries a
// LightValueSaver.
#include <vector>

#include "engine/core/Component.h"
#include "game/shared/Interactable.h"

namespace engine {
class Light;
}  // namespace engine

namespace game {

class SmartHomeManaging : public engine::Component, public Interactable {
    NV_COMPONENT(SmartHomeManaging, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<SmartHomeManaging>& m) {
        m.Bind(NV_METHOD(SwitchHomeLightsState));
    }
    static void RegisterFields(engine::FieldRegistrar<SmartHomeManaging>& f) {
        f.Optional(NV_FIELD(managedLights));
    }

    // A use of a part below the panel takes the panel's turn in the chain but switches nothing; the prompt
    // is the panel's own only.
    Place InteractionPlace() const override { return {.use = 170, .prompt = 150, .useFromAbove = true}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& /*hand*/) const override { return Prompt::Shown("Switch All House Lights"); }

    // The lights stay enabled; only their intensity changes.
    void SwitchHomeLightsState();

    std::vector<engine::Ref<engine::Light>> managedLights;
    bool homeLightsAreON = true;
};

}  // namespace game
