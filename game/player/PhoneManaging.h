#pragma once
// The house phone. Chapter one makes it ring; the player answers it with the use button (a silent phone
// ignores the button), which stops the ring and reports the call to chapter one.
#include "engine/core/Component.h"

namespace game {

class PhoneManaging : public engine::Component {
    NV_COMPONENT(PhoneManaging, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<PhoneManaging>& m) {
        m.Bind(NV_METHOD(AnswerThePhoneCall));
    }

    void AnswerThePhoneCall();

    bool isRinging = false;
};

}  // namespace game
