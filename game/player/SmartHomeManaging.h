#pragma once
// The smart-home panel next to the house door: each use switches every managed light of the house off
// (intensity 0) or back on to the intensity it had when the scene started.
#include "engine/core/Component.h"

namespace game {

class SmartHomeManaging : public engine::Component {
    NV_COMPONENT(SmartHomeManaging, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<SmartHomeManaging>& m) {
        m.Bind(NV_METHOD(SwitchHomeLightsState));
    }

    void SwitchHomeLightsState();
};

}  // namespace game
