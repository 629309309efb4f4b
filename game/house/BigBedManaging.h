#pragma once
// The big bed that receives the carried bear toy: the bear is parented to it and glides onto the pillow, and
// the bed reports the placement to the running chapter. It has no state and accepts the bear every time.
#include "engine/core/Component.h"

namespace game {

class BigBedManaging : public engine::Component {
    NV_COMPONENT(BigBedManaging, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<BigBedManaging>& m) {
        m.Bind(NV_METHOD(CheckLevelProgress));
    }

    // The interaction manager declares the item dropped afterwards.
    void PutBearOnBed(engine::Ref<engine::Transform> bear);
    // The bed's milestone for the running chapter (chapters one and two).
    void CheckLevelProgress();
};

}  // namespace game
