#pragma once
// An interactable spot that runs a chapter step when the player uses it: the door locks to twist (1), the
// window to look through (2), the place to throw the steak to the dog (3). Once used in effect it shows no
// prompt any more.
#include "engine/core/Component.h"

namespace game {

class SpecialScriptTrigger : public engine::Component {
    NV_COMPONENT(SpecialScriptTrigger, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<SpecialScriptTrigger>& m) {
        m.Bind(NV_METHOD(TriggerDesiredFunction));
    }

    // The player has used the spot.
    void TriggerDesiredFunction();

    int triggerIndex = 1;
    bool alreadyTriggered = false;
};

}  // namespace game
