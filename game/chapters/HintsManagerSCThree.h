#pragma once
// The hints of chapter three. After an accepted milestone the chapter manager asks whether a hint belongs to
// it; if so a hint button is shown, and the player unlocks the text in a pop-up, normally by watching a
// rewarded video.
#include "engine/core/Component.h"

namespace game {

class HintsManagerSCThree : public engine::Component {
    NV_COMPONENT(HintsManagerSCThree, engine::Component)

public:
    // Shows or hides the hint button for the pair and sets its text; leaves both as they are while no video
    // is ready and hints are not free.
    void CheckIfHintAvailable(int groupIndex, int stoneIndex);

    // The scene's hints manager; a second one in the same scene leaves it unchanged.
    static inline engine::Ref<HintsManagerSCThree> instance;

protected:
    // The instance is taken on creation, so the chapter manager finds it from its own first frame.
    void Awake() override;
};

}  // namespace game
