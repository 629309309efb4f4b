#pragma once
// Chapter two (build index 4): the patrolling dog, the steak and the medicine. Only what other parts of the
// game call is declared so far; the chapter's own milestone chain, cut scenes and handlers come with it.
#include "engine/core/Component.h"
#include "game/chapters/ChapterManager.h"

namespace game {

class SceneTwoManager : public ChapterManager {
    NV_COMPONENT(SceneTwoManager, ChapterManager)

protected:
    void Awake() override;
    void Start() override;

public:
    SceneTwoManager();

    void ValidateMilestone(int groupIndex, int stoneIndex) override;
    // The fridge opened at the step where the tigers wait.
    void PlayTheSpecialTigerMonsterSurprises();

    // Chapter two's manager; a destroyed one of a previous scene reads as empty.
    static inline engine::Ref<SceneTwoManager> instance;

protected:
    void OnIntroEnded() override;
    void RequestHint(int groupIndex, int stoneIndex) override;
};

}  // namespace game
