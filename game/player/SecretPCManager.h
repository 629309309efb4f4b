#pragma once
// The secret room's computer. The player plays its recording (a cut scene run by the secret room) while it is
// idle; later it catches fire and is put out with the extinguisher. Its flags decide what the use button and
// the prompt offer: the recording only while idle, the extinguishing only while it burns.
#include "engine/core/Component.h"

namespace game {

class SecretPCManager : public engine::Component {
    NV_COMPONENT(SecretPCManager, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<SecretPCManager>& m) {
        m.Bind(NV_METHOD(PlayRecordedAudio));
    }

    void PlayRecordedAudio();
    // Stays true once the fire has been put out.
    bool ComputerIsBurning() const { return computerIsBurning; }

    bool cantPlayRecordingAnymore = false;  // the recording has been played or the computer caught fire
    bool fireIsBeingExtinguished = false;   // set and cleared by chapter three's extinguishing routine

private:
    bool computerIsBurning = false;
};

}  // namespace game
