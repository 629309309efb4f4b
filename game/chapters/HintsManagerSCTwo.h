#pragma once
// The hints of chapter two: its table of milestone pairs and texts on the logic every chapter's hints
// share (HintsManager.h).
#include "game/chapters/HintsManager.h"

namespace game {

class HintsManagerSCTwo : public HintsManager {
    NV_COMPONENT(HintsManagerSCTwo, HintsManager)

public:
    HintsManagerSCTwo();

    // The scene's hints manager; a second one in the same scene leaves it unchanged.
    static inline engine::Ref<HintsManagerSCTwo> instance;

protected:
    // The instance is taken on creation, so the chapter manager finds it from its own first frame.
    void Awake() override;
};

}  // namespace game
