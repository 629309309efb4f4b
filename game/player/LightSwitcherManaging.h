#pragma once
// A wall light switch: each use toggles its set of lights on or off (and reports to chapter two). It starts
// in the on state whatever the lights' real state in the scene.
#include "engine/core/Component.h"

namespace game {

class LightSwitcherManaging : public engine::Component {
    NV_COMPONENT(LightSwitcherManaging, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<LightSwitcherManaging>& m) {
        m.Bind(NV_METHOD(SwitchLights));
    }

    void SwitchLights();

    bool lightIsON = true;
};

}  // namespace game
