#pragma once
// A breakable invisible shield around the house in chapter three. The player breaks it with the carried wand:
// glass sounds, and the shield and its companion pieces vanish.
#include "engine/core/Component.h"

namespace game {

class InvisibleShield : public engine::Component {
    NV_COMPONENT(InvisibleShield, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<InvisibleShield>& m) {
        m.Bind(NV_METHOD(DestroyTheShields));
    }

    // Called right after the wand's strike.
    void DestroyTheShields();
};

}  // namespace game
