#pragma once
// The tutorial (build index 2): the player, blocked, watches the intro and its timeline, then picks up the
// milk bottle, feeds the clown baby girl and puts a baby to bed. The end saves chapter one as the chapter to
// continue and loads it. No hints, no remote-settings wait, no automatic interstitials; the player is neither
// blocked nor stripped of the touch controls at the end.
#include "engine/core/Component.h"
#include "game/chapters/ChapterManager.h"

namespace engine {
class PlayableDirector;
}  // namespace engine

namespace game {

class TutoSceneManager : public ChapterManager {
    NV_COMPONENT(TutoSceneManager, ChapterManager)

protected:
    void Awake() override;
    void Start() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<TutoSceneManager>& m) {
        m.Bind(NV_METHOD(HandleOnTutorialTimeLineEndEvt));
    }
    static void RegisterFields(engine::FieldRegistrar<TutoSceneManager>& f) {
        f.Required(NV_FIELD(tutorialTimeLine));
    }

    TutoSceneManager();

    void ValidateMilestone(int groupIndex, int stoneIndex) override;
    // End signal of the intro timeline: frees the player and brings back the controls and the objectives.
    void HandleOnTutorialTimeLineEndEvt();

    // The tutorial scene's manager; a destroyed one of a previous scene reads as empty.
    static inline engine::Ref<TutoSceneManager> instance;

    engine::Ref<engine::PlayableDirector> tutorialTimeLine;

protected:
    void OnIntroEnded() override;
    std::optional<int> StepOf(int groupIndex, int stoneIndex) const override;

private:
    using Row = MilestoneRow<TutoSceneManager>;
    static std::span<const Row> Rows();
    // The effects of the three rows.
    void BottlePicked();
    void BabyFed();
    void BabyPutToBed();
    // The rig target-follower weight of each baby there is.
    void SetBabiesRigWeight(float weight);
};

}  // namespace game
