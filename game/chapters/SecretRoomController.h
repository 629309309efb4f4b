#pragma once
// Chapter three's secret room, on the room object: its recording, its fire and the lock of its exit door.
#include "engine/core/Component.h"

namespace game {

class TheSecretDoor;

class SecretRoomController : public engine::Component {
    NV_COMPONENT(SecretRoomController, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<SecretRoomController>& m) {
        m.Bind(NV_METHOD(TriggerWhenExtinguisherIsPickedEvt));
        m.Bind(NV_METHOD(StartTimeLineForPlayer));
    }
    static void RegisterFields(engine::FieldRegistrar<SecretRoomController>& f) {
        f.Optional(NV_FIELD(exitDoor));
    }

    // The extinguisher has been taken in chapter three: the fire and the alarm start and the computer burns.
    void TriggerWhenExtinguisherIsPickedEvt();
    // The computer's recording: the player is held while its cut scene plays.
    void StartTimeLineForPlayer();

    // The scene's room, taken each time a room is enabled while none is live and never cleared; a destroyed
    // one of a previous scene reads as empty.
    static inline engine::Ref<SecretRoomController> instance;

    bool exitDoorUnlocked = false;  // the wand's first pick opens the way out
    engine::Ref<TheSecretDoor> exitDoor;

protected:
    void OnEnable() override;
};

}  // namespace game
