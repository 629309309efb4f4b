#pragma once
// Chapter one (build index 3): guests, a surprise package, the dog and the neighbours. Only what other parts
// of the game call is declared so far; the chapter's own milestone chain, cut scenes and handlers come with
// it. Its intro starts when it is created.
#include "engine/core/Component.h"
#include "game/chapters/ChapterManager.h"

namespace game {

class SceneOneManager : public ChapterManager {
    NV_COMPONENT(SceneOneManager, ChapterManager)

protected:
    void Awake() override;
    void Start() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<SceneOneManager>& m) {
        m.Bind(NV_METHOD(TriggerSurpriseBoxOpeningEvt));
        m.Bind(NV_METHOD(SpecialTurnLightsOFF));
        m.Bind(NV_METHOD(TriggerDoorOpenEvt));
    }

    SceneOneManager();

    void ValidateMilestone(int groupIndex, int stoneIndex) override;
    // The player has used the "Surprise Box"; no step check.
    void TriggerSurpriseBoxOpeningEvt();
    // Dims the house and garden lights (the screwdriver's scare).
    void SpecialTurnLightsOFF();
    // A script spot used at the step where the entry door is to open.
    void TriggerDoorOpenEvt();

    // Chapter one's manager; a destroyed one of a previous scene reads as empty.
    static inline engine::Ref<SceneOneManager> instance;

    engine::Ref<engine::GameObject>
        guestsDrinksOnTable;  // where the drink and the cake are put for the guests

protected:
    void OnIntroEnded() override;
    void RequestHint(int groupIndex, int stoneIndex) override;
};

}  // namespace game
