#pragma once
// Chapter three (build index 5): the horror babies, the secret room, the wand and the shields; its end
// returns to the main menu and saves chapter one as the chapter to continue. Only what other parts of the
// game call is declared so far; the chapter's own milestone chain, cut scenes, secret-room operations and
// handlers come with it.
#include "engine/core/Component.h"
#include "game/chapters/ChapterManager.h"

namespace game {

class ExtinguisherManaging;
class SecretPCManager;

class SceneThreeManager : public ChapterManager {
    NV_COMPONENT(SceneThreeManager, ChapterManager)

protected:
    void Awake() override;
    void Start() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<SceneThreeManager>& m) {
        m.Bind(NV_METHOD(TriggerSpecialScaryScene));
        m.Bind(NV_METHOD(HandleLastMotherCutSceneEndEvent));
        m.Bind(NV_METHOD(ActivateTheSecretDoor));
        m.Bind(NV_METHOD(TriggerLastCutScene));
    }

    SceneThreeManager();

    void ValidateMilestone(int groupIndex, int stoneIndex) override;
    // The player has tried to take the bear toy at the step where the horror surprise waits.
    void TriggerSpecialScaryScene();
    // The player has used the carried bat on the secret picture.
    void TriggerSpecialDoorFoundEvt(engine::Ref<engine::GameObject> bat);
    // The player has used the carried extinguisher on the burning computer.
    void TriggerFireShutDownEvt(engine::Ref<SecretPCManager> pc,
                                engine::Ref<ExtinguisherManaging> extinguisher);
    // A horror baby has been healed at the last step; it is carried back into the house.
    void BabyHealedLastStep(engine::Ref<BabyController> baby);
    // The last shield has broken: the last cut scene.
    void TriggerLastCutScene();
    // The key card has passed the reader: the secret door appears.
    void ActivateTheSecretDoor();
    // End signal of the mother's cut scene: the chapter's end routine.
    void HandleLastMotherCutSceneEndEvent();

    // Chapter three's manager; a destroyed one of a previous scene reads as empty.
    static inline engine::Ref<SceneThreeManager> instance;

protected:
    void OnIntroEnded() override;
    void RequestHint(int groupIndex, int stoneIndex) override;
};

}  // namespace game
