#pragma once
// Chapter three's secret room, on the room object: its recording, its fire and the lock of its exit door.
// Entering locks the exit, hides the drawers and the extinguisher and puts the wand out of reach; the
// recording's cut scene holds the player and shows them again; the first pick of the extinguisher sets the
// computer on fire, with its effect and its alarm, once; the wand's first pick unlocks the exit.
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class PlayableDirector;
}  // namespace engine

namespace game {

class SecretPCManager;
class TheSecretDoor;

class SecretRoomController : public engine::Component {
    NV_COMPONENT(SecretRoomController, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<SecretRoomController>& m) {
        m.Bind(NV_METHOD(InitiateRoomSetup));
        m.Bind(NV_METHOD(StartTimeLineForPlayer));
        m.Bind(NV_METHOD(ShowUpTheOtherElements));
        m.Bind(NV_METHOD(HandleTimeLineEndedEvt));
        m.Bind(NV_METHOD(TriggerWhenExtinguisherIsPickedEvt));
        m.Bind(NV_METHOD(TriggerFireEnded));
        m.Bind(NV_METHOD(TriggerWhenMagicWandIsPicked));
    }
    static void RegisterFields(engine::FieldRegistrar<SecretRoomController>& f) {
        f.Optional(NV_FIELD(recordingUIGO));
        f.Required(NV_FIELD(drawersParentGO));
        f.Required(NV_FIELD(fireExtinguisher));
        f.Required(NV_FIELD(magicWandGO));
        f.Optional(NV_FIELD(fireVFX));
        f.Required(NV_FIELD(cutSceneOne));
        f.Optional(NV_FIELD(fireAlarmPlayer));
        f.Required(NV_FIELD(computerPcManager));
        f.Optional(NV_FIELD(exitDoor));
    }

    // The player enters: the exit locked, the drawers and the extinguisher hidden, the wand out of reach.
    void InitiateRoomSetup();
    // The computer's recording: the player is held while its cut scene plays.
    void StartTimeLineForPlayer();
    // A signal of the recording's cut scene: the drawers and the extinguisher appear.
    void ShowUpTheOtherElements();
    // End signal of the recording's cut scene.
    void HandleTimeLineEndedEvt();
    // The extinguisher has been taken in chapter three: the first time, the fire and the alarm start and
    // the computer burns; a computer that burns or has burnt does not catch fire again.
    void TriggerWhenExtinguisherIsPickedEvt();
    // From chapter three's extinguishing routine.
    void TriggerFireEnded();
    // For a scene binding: the exit's unlock, once.
    void TriggerWhenMagicWandIsPicked();

    // The scene's room, taken each time a room is enabled while none is live and never cleared; a destroyed
    // one of a previous scene reads as empty.
    static inline engine::Ref<SecretRoomController> instance;

    engine::Ref<engine::GameObject> recordingUIGO;
    engine::Ref<engine::GameObject> drawersParentGO;
    engine::Ref<engine::GameObject> fireExtinguisher;
    engine::Ref<engine::GameObject> magicWandGO;
    engine::Ref<engine::ParticleSystem> fireVFX;
    engine::Ref<engine::PlayableDirector> cutSceneOne;
    engine::Ref<engine::AudioSource> fireAlarmPlayer;
    engine::Ref<SecretPCManager> computerPcManager;
    engine::Ref<TheSecretDoor> exitDoor;
    bool exitDoorUnlocked = false;  // the wand's first pick opens the way out

protected:
    void OnEnable() override;
};

}  // namespace game
