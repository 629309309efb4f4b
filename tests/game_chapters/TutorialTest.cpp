/*
 * Plays the tutorial chapter from its intro to the load of chapter one. The intro panel gives way
 * to a timeline, whose end signal frees the player, and from then on reported milestones move a
 * step counter through three rows. The last row starts a delayed ending that shows the win panel,
 * saves the progress and loads the next scene. Tests that need free play call PlayIntro first,
 * since the player is blocked until the timeline has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/presentation/PlayableDirector.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/chapters/TutoSceneManager.h"
#include "tests/game_chapters/ChapterScene.h"

namespace chapter_tests {
namespace {

using engine::GameObject;
using game::TutoSceneManager;
using ::testing::ElementsAre;

// Also the time of the end signal, so PlayIntro has to wait for the 5 s intro plus this length.
constexpr double kTimelineLength = 8;

// The tutorial scene as its builder lays it out, plus an empty chapter one to load at the end.
class GameChaptersTutorial : public ChapterTest {
protected:
    GameChaptersTutorial() {
        engine::SceneManager::Register(2, "Tutorial", [](engine::Scene& scene) {
            MakePlayer(scene);
            auto& manager = GameObject::Create("TutoSceneManager").AddComponent<TutoSceneManager>();
            // The first objective line gets two sub-lines and the second none, which gives the
            // three rows (0,0), (0,1) and (1,0) that the chain test reports.
            WireFrame(manager, {2, 0});
            auto& director = GameObject::Create("TutorialTimeline").AddComponent<engine::PlayableDirector>();
            director.playableAsset = engine::TimelineAsset("Tutorial", kTimelineLength);
            // The signal finds its handler by this text, so it has to match the manager's method
            // name exactly.
            director.playableAsset.AddSignal(kTimelineLength, scene, manager,
                                             "HandleOnTutorialTimeLineEndEvt");
            manager.tutorialTimeLine = director;
        });
        // The ending loads build index 3, so a scene must be registered there even though it is
        // empty.
        engine::SceneManager::Register(3, "ChapterOne", [](engine::Scene&) {});
        EXPECT_TRUE(engine().LoadSceneNow(2).ok());
        Frames(1);  // Start
    }

    // Looked up on each call, because the instance goes away with its scene. A reference kept from
    // here must not be used after chapter one has loaded.
    static TutoSceneManager& manager() { return *TutoSceneManager::instance; }
    static bool Blocked() { return game::PlayerController::instance->blockPlayer; }
    static bool Shown(const engine::Ref<GameObject>& object) { return object->activeSelf(); }
    static float RigWeight(const engine::Ref<game::BabyController>& baby) {
        return baby->additionalRig->weight();
    }
    // Through the intro and its timeline to free play.
    void PlayIntro() { Seconds(5 + kTimelineLength + 0.1); }
};

TEST_F(GameChaptersTutorial, StartBlocksThePlayerHidesControlsAndRecordsLevelStartAtOnce) {
    // The babies' additional rigs have no weight during the intro and get full weight when the
    // timeline ends.
    for (const auto& baby : {manager().clownBabyGirl, manager().clownBabyBoy, manager().blueBabyGirl})
        EXPECT_EQ(RigWeight(baby), 0);
    EXPECT_TRUE(Blocked());
    EXPECT_FALSE(Shown(manager().touchControlsRig));
    EXPECT_FALSE(Shown(manager().instructionsPanel));
    EXPECT_TRUE(Shown(manager().introPanel));
    EXPECT_EQ(manager().levelStepCount, 1);
    EXPECT_THAT(Events(), ElementsAre(Event{"Level Start", "Tuto_Scene"}));
}

TEST_F(GameChaptersTutorial, IntroLastsFiveSecondsThenPlaysTheTimeline) {
    Seconds(4.95);
    EXPECT_TRUE(Shown(manager().introPanel));
    EXPECT_EQ(manager().tutorialTimeLine->state(), engine::PlayState::Stopped);
    Seconds(0.05);
    EXPECT_FALSE(Shown(manager().introPanel));
    EXPECT_EQ(manager().tutorialTimeLine->state(), engine::PlayState::Playing);
    EXPECT_TRUE(Blocked());          // still blocked while the timeline plays
    EXPECT_EQ(Events().size(), 1u);  // no second "Level Start"
}

// The intro counts scaled time: the 10 s spent at time scale 0 add nothing, and it still needs its
// whole 5 s afterwards.
TEST_F(GameChaptersTutorial, IntroStandsStillWhileTheGameIsPaused) {
    engine::Time::timeScale = 0;
    Seconds(10);
    engine::Time::timeScale = 1;
    EXPECT_TRUE(Shown(manager().introPanel));
    Seconds(5);
    EXPECT_FALSE(Shown(manager().introPanel));
}

TEST_F(GameChaptersTutorial, TimelineEndFreesThePlayerAndBringsBackControlsAndObjectives) {
    PlayIntro();
    for (const auto& baby : {manager().clownBabyGirl, manager().clownBabyBoy, manager().blueBabyGirl})
        EXPECT_EQ(RigWeight(baby), 1);
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(Shown(manager().touchControlsRig));
    EXPECT_TRUE(Shown(manager().instructionsPanel));
    EXPECT_EQ(manager().levelStepCount, 1);  // the counter does not move
}

TEST_F(GameChaptersTutorial, ChainOfThreeRowsRunsInOrderAndDropsEveryOtherReport) {
    PlayIntro();
    TutoSceneManager& m = manager();
    // Each step accepts one pair: (0,0) at step 1, (0,1) at step 2 and (1,0) at step 3. Both
    // reports here are out of turn, so neither the counter nor the baby's hunger changes.
    m.ValidateMilestone(1, 0);  // a baby put to bed at step 1
    m.ValidateMilestone(0, 1);  // fed before the bottle was picked up
    EXPECT_EQ(m.levelStepCount, 1);
    EXPECT_FALSE(m.clownBabyGirl->isHungry);

    m.ValidateMilestone(0, 0);
    EXPECT_EQ(m.levelStepCount, 2);
    EXPECT_TRUE(m.clownBabyGirl->isHungry);
    EXPECT_EQ(Sub(m.allGroups[0], 0)->text(), "Line 0.0 (Complete)");
    EXPECT_TRUE(Sub(m.allGroups[0], 1)->gameObject().activeSelf());
    EXPECT_TRUE(OnDuty(Sub(m.allGroups[0], 1)));

    m.ValidateMilestone(1, 0);  // bed at step 2
    m.ValidateMilestone(0, 1);
    EXPECT_EQ(m.levelStepCount, 3);
    EXPECT_FALSE(Sub(m.allGroups[0], 0)->gameObject().activeSelf());
    // Finishing the last sub-line completes the whole line: its sub-lines are hidden, its own text
    // is marked and the next line comes on duty.
    EXPECT_FALSE(Sub(m.allGroups[0], 1)->gameObject().activeSelf());
    EXPECT_EQ(m.allGroups[0]->text(), "Line 0 (Complete)");
    EXPECT_TRUE(m.allGroups[1]->gameObject().activeSelf());
    EXPECT_TRUE(OnDuty(m.allGroups[1]));

    m.ValidateMilestone(1, 0);
    // The repeat arrives after the last row is done and is dropped, so the event list below still
    // has three entries.
    m.ValidateMilestone(1, 0);  // a second baby put to bed: the chapter ends once
    EXPECT_EQ(m.allGroups[1]->text(), "Line 1 (Complete)");
    EXPECT_THAT(EventsNamed("Milestones_00"),
                ElementsAre(Event{"Milestones_00", "groupIndex=0;stoneIndex=0;"},
                            Event{"Milestones_00", "groupIndex=0;stoneIndex=1;"},
                            Event{"Milestones_00", "groupIndex=1;stoneIndex=0;"}));
}

TEST_F(GameChaptersTutorial, EndShowsTheWinPanelAfterThreeSecondsAndLoadsChapterOneAfterSixAndAHalf) {
    PlayIntro();
    TutoSceneManager& m = manager();
    m.ValidateMilestone(0, 0);
    m.ValidateMilestone(0, 1);
    m.ValidateMilestone(1, 0);
    EXPECT_FALSE(Blocked());  // the tutorial neither blocks the player nor hides the controls at its end
    EXPECT_TRUE(Shown(m.touchControlsRig));

    // Counted from the last milestone, the checks fall at 2.95 and 3 s for the win panel, then at
    // 6.45 and 6.5 s for the saved progress and the event.
    Seconds(2.95);
    EXPECT_FALSE(Shown(m.levelWinPanel));
    Seconds(0.05);
    EXPECT_TRUE(Shown(m.levelWinPanel));
    Seconds(3.45);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Last_LevelPROG"));
    EXPECT_TRUE(EventsNamed("Level Complete").empty());
    Seconds(0.05);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Last_LevelPROG"), 3);
    EXPECT_THAT(EventsNamed("Level Complete"), ElementsAre(Event{"Level Complete", "Tuto_Scene"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 2);  // loading, not loaded
    Frames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 3);
    // The manager was destroyed together with the tutorial scene, so `m` is no longer valid here.
    EXPECT_FALSE(TutoSceneManager::instance);
}

TEST_F(GameChaptersTutorial, MissingTimelineOrPlayerLeavesTheChapterRunning) {
    manager().tutorialTimeLine = nullptr;
    engine::Destroy(game::PlayerController::instance->gameObject());
    // Past the 5 s intro. With no timeline there is no end signal either, so the handler is called
    // by hand, and it has to cope with the destroyed player.
    Seconds(6);
    EXPECT_FALSE(Shown(manager().introPanel));
    manager().HandleOnTutorialTimeLineEndEvt();
    EXPECT_TRUE(Shown(manager().touchControlsRig));
}

}  // namespace
}  // namespace chapter_tests
