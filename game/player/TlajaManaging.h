#pragma once
// The kitchen fridge, on the fridge body; its door is a separate transform that turns. The player opens it
// when closed and closes it when open.
#include "engine/core/Component.h"

namespace game {

class TlajaManaging : public engine::Component {
    NV_COMPONENT(TlajaManaging, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<TlajaManaging>& m) {
        m.Bind(NV_METHOD(OpenTheFrigo));
        m.Bind(NV_METHOD(CloseTheFrigo));
    }

    void OpenTheFrigo();
    void CloseTheFrigo();

    bool isOpened = false;
};

}  // namespace game
