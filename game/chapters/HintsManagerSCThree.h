#pragma once
// The hints of chapter three: its table of milestone pairs and texts on the logic every chapter's hints
// share (HintsManager.h).
#include "game/chapters/HintsManager.h"

namespace game {

class HintsManagerSCThree : public HintsManager {
    NV_COMPONENT(HintsManagerSCThree, HintsManager)

public:
    HintsManagerSCThree();

    // The scene's hints manager; a second one in the same scene leaves it unchanged.
    static inline engine::Ref<HintsManagerSCThree> instance;

protected:
    // The instance is taken on creation, so the chapter manager finds it from its own first frame.
    void Awake() override;
};

}  // namespace game
