#pragma once
// The hints of chapter one: its table of milestone pairs and texts on the logic every chapter's hints
// share (HintsManager.h).
// When a check finds no video ready it writes "Show Hints Boolean Status: False" to the log.
#include "game/chapters/HintsManager.h"

namespace game {

class HintsManagerSCOne : public HintsManager {
    NV_COMPONENT(HintsManagerSCOne, HintsManager)

public:
    HintsManagerSCOne();

    // The scene's hints manager; a second one in the same scene leaves it unchanged.
    static inline engine::Ref<HintsManagerSCOne> instance;

protected:
    // The instance is taken on creation, so the chapter manager finds it from its own first frame.
    void Awake() override;
};

}  // namespace game
