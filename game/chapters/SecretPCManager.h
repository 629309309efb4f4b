#pragma once
// The secret room's computer. The player plays its recording (a cut scene run by the secret room) while it is
// idle; later it catches fire and is put out with the extinguisher. Its flags decide what the use button and
// the prompt offer: the recording only while idle, the extinguishing only while it burns.
#include "engine/core/Component.h"
#include "game/shared/Interactable.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class SecretRoomController;

class SecretPCManager : public engine::Component, public Interactable {
    NV_COMPONENT(SecretPCManager, engine::Component)

protected:
    void Start() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<SecretPCManager>& m) {
        m.Bind(NV_METHOD(PlayRecordedAudio));
        m.Bind(NV_METHOD(OnAudioCutsceneFinished));
        m.Bind(NV_METHOD(SetComputerOnFire));
        m.Bind(NV_METHOD(OnFireEndedEvent));
    }
    static void RegisterFields(engine::FieldRegistrar<SecretPCManager>& f) {
        f.Optional(NV_FIELD(secretRoomScript));
        f.Optional(NV_FIELD(computerUnitObj));
        f.Optional(NV_FIELD(monitorCollider));
        f.Optional(NV_FIELD(computerCollider));
    }

    // Its recording plays while it is idle; burning, it is put out with the carried extinguisher (chapter
    // three's sequence, which ends the frame at once).
    Place InteractionPlace() const override { return {.use = 320, .prompt = 320}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override;

    void PlayRecordedAudio();
    // From the secret room: the recording's cut scene has ended.
    void OnAudioCutsceneFinished();
    // From the secret room, when the extinguisher is taken.
    void SetComputerOnFire();
    // From the secret room, once the fire is out: the unit goes.
    void OnFireEndedEvent();
    // Stays true once the fire has been put out.
    bool ComputerIsBurning() const { return computerIsBurning; }

    engine::Ref<SecretRoomController> secretRoomScript;
    engine::Ref<engine::GameObject> computerUnitObj;
    engine::Ref<engine::Collider> monitorCollider;
    engine::Ref<engine::Collider> computerCollider;
    bool cantPlayRecordingAnymore = false;  // the recording has been played or the computer caught fire
    bool fireIsBeingExtinguished = false;   // set and cleared by chapter three's extinguishing routine

private:
    static void SetColliderEnabled(const engine::Ref<engine::Collider>& collider, bool on);

    bool computerIsBurning = false;
};

}  // namespace game
