#pragma once
// The smart-home panel next to the house door: each use switches every managed light of the house off
// (intensity 0) or back on to the intensity it had when the scene started. Each managed light carries a
// LightValueSaver.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Light;
}  // namespace engine

namespace game {

class SmartHomeManaging : public engine::Component {
    NV_COMPONENT(SmartHomeManaging, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<SmartHomeManaging>& m) {
        m.Bind(NV_METHOD(SwitchHomeLightsState));
    }
    static void RegisterFields(engine::FieldRegistrar<SmartHomeManaging>& f) {
        f.Optional(NV_FIELD(managedLights));
    }

    // The lights stay enabled; only their intensity changes.
    void SwitchHomeLightsState();

    std::vector<engine::Ref<engine::Light>> managedLights;
    bool homeLightsAreON = true;
};

}  // namespace game
