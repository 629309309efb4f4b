/*
 * Drives the shared chapter frame through a small chapter of four milestone rows, chosen so that
 * each counter rule occurs. A report enters through ValidateMilestone and is matched against
 * levelStepCount; an accepted row runs its effects, moves or holds the counter, may ask for a hint
 * and sends an analytics event. The tests read the outcome from the counter, the manager's log and
 * the recorded events. The objective line helpers are called directly, on three lines that the
 * fixture wires before each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "tests/game_chapters/ChapterScene.h"

namespace chapter_tests {
namespace {

using engine::Color;
using engine::Ref;
using engine::Text;
using ::testing::ElementsAre;

// Both end delays are one second, so the end of the chapter can be followed in whole seconds, and
// both scene indices are 4, the scene that the end test registers.
constexpr game::ChapterProfile kProbeProfile{
    .milestoneEvent = "Milestones_07",
    .levelValue = "Probe",
    .endFirstDelay = 1,
    .endSecondDelay = 1,
    .continueSceneIndex = 4,
    .nextSceneIndex = 4,
};

// A chapter of four rows that exercises every counter rule of the frame, with the helpers made public.
class ProbeManager : public game::ChapterManager {
    NV_COMPONENT(ProbeManager, game::ChapterManager)

public:
    ProbeManager() : ChapterManager(kProbeProfile) {}

    void ValidateMilestone(int groupIndex, int stoneIndex) override {
        // Passes the concrete type along, so that the rows can hold pointers to ProbeManager's own
        // methods, private ones included.
        AcceptMilestone<ProbeManager>(*this, Rows(), groupIndex, stoneIndex);
    }
    // The table is static inside the function, so the returned span stays valid after the call.
    // Two rows share step 2: (1, 0) leaves the counter there, and (1, 1) moves it on to 3.
    static std::span<const MilestoneRow<ProbeManager>> Rows() {
        static constexpr std::array<MilestoneRow<ProbeManager>, 4> kRows{{
            {.group = 0, .stone = 0, .step = 1, .effects = &ProbeManager::Note},
            // a cut scene: its end handler moves the counter
            {.group = 1, .stone = 0, .step = 2, .effects = &ProbeManager::Note, .advances = false},
            {.group = 1,
             .stone = 1,
             .step = 2,
             .effects = &ProbeManager::Note,
             .hint = true,
             .afterEvent = &ProbeManager::AfterEvent},
            {.group = 2, .stone = 0, .step = 3, .effects = &ProbeManager::Note, .endsChapter = true},
        }};
        return kRows;
    }

    using ChapterManager::ActivateLine;
    using ChapterManager::ActivateLineAtFirstSubLine;
    using ChapterManager::AdvanceSubLine;
    using ChapterManager::CompleteLine;
    using ChapterManager::HideSubLines;
    using ChapterManager::Line;
    using ChapterManager::RecolourLine;
    using ChapterManager::SubLine;

    // What happened, in order: effects ("row"), hints, the after-event step, with the events recorded by
    // then.
    std::vector<std::string> log;

protected:
    void OnIntroEnded() override {}
    std::optional<int> StepOf(int g, int s) const override { return StepIn<ProbeManager>(Rows(), g, s); }
    // Writes the request into the log in place of showing a hint, so that its position among the
    // other steps can be checked.
    void RequestHint(int g, int s) override {
        log.push_back("hint " + std::to_string(g) + "," + std::to_string(s));
    }

private:
    // Records the counter as the effects find it: "row at step 2" proves that they ran before the
    // counter moved.
    void Note() { log.push_back("row at step " + std::to_string(levelStepCount)); }
    // Records how many events exist by now: a count of 1 proves that the row's event was sent
    // before this step.
    void AfterEvent() { log.push_back("after event, events: " + std::to_string(Events().size())); }
};

class GameChaptersFrame : public ChapterTest {
protected:
    // The manager is declared further down but already exists here, since members are initialised
    // before the constructor's body runs. The numbers give the sub-lines of each line: two, none
    // and three.
    GameChaptersFrame() { WireFrame(manager, {2, 0, 3}); }

    ProbeManager& manager = engine::GameObject::Create("Manager").AddComponent<ProbeManager>();
};

struct Report {
    int group, stone;
    int stepAfter;  // the counter once the report is handled
    bool accepted;  // an event was recorded
};

// The reports run against one manager, so each row of the table depends on the counter left by
// those before it; reordering them changes what is expected.
TEST_F(GameChaptersFrame, MilestoneIsAcceptedOnlyAtItsStepAndOnlyOnce) {
    // Each report in turn, against the counter it finds.
    const Report reports[] = {
        {1, 0, 1, false},                    // before its step
        {2, 0, 1, false},                    // long before its step
        {9, 9, 1, false},                    // no such row
        {0, 0, 2, true},                     // at its step
        {0, 0, 2, false},                    // twice: the counter has moved on
        {1, 0, 2, true},                     // a cut scene's row holds the counter
        {1, 0, 2, true},                     // ... so the same row acts again until its end handler runs
        {1, 1, 3, true},  {0, 0, 3, false},  // after its step
        {1, 1, 3, false},
    };
    std::size_t events = 0;
    for (const Report& r : reports) {
        SCOPED_TRACE(std::to_string(r.group) + "," + std::to_string(r.stone));
        manager.ValidateMilestone(r.group, r.stone);
        EXPECT_EQ(manager.levelStepCount, r.stepAfter);
        // Adds 1 for an accepted report and 0 for a refused one. The running total ends at 4, so
        // an event sent for a refused report would show at once.
        events += r.accepted;
        EXPECT_EQ(Events().size(), events);
    }
}

TEST_F(GameChaptersFrame, AcceptedRowRunsEffectsCounterHintEventThenItsAfterStep) {
    // Set by hand to go straight to the second step without the first row's log entry and event.
    manager.levelStepCount = 2;
    manager.ValidateMilestone(1, 1);
    EXPECT_THAT(manager.log, ElementsAre("row at step 2", "hint 1,1", "after event, events: 1"));
    EXPECT_THAT(Events(), ElementsAre(Event{"Milestones_07", "groupIndex=1;stoneIndex=1;"}));
}

// Sending does not consult the table: neither (5, 2) nor (12, 10) is one of its rows, and both
// events go out.
TEST_F(GameChaptersFrame, MilestoneEventValueCarriesBothNumbersInDecimal) {
    manager.SendMilestoneEvent(5, 2);
    manager.SendMilestoneEvent(12, 10);
    EXPECT_THAT(Events(), ElementsAre(Event{"Milestones_07", "groupIndex=5;stoneIndex=2;"},
                                      Event{"Milestones_07", "groupIndex=12;stoneIndex=10;"}));
}

TEST_F(GameChaptersFrame, MilestoneEventReachesTheAnalyticsFile) {
    manager.SendMilestoneEvent(0, 1);
    // The file is read while the game is still running, so the event must be written out when it
    // is sent and not held back until shutdown.
    std::ifstream file(dataFolder() / engine::SimulatedAnalytics::kFileName);
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_NE(line.find("\"Milestones_07\""), std::string::npos);
    EXPECT_NE(line.find("groupIndex=0;stoneIndex=1;"), std::string::npos);
}

TEST_F(GameChaptersFrame, RowThatEndsTheChapterStartsTheEndRoutineAfterItsEvent) {
    // The chapter's end loads scene 4, which therefore has to be registered before the row is
    // reported.
    engine::SceneManager::Register(4, "Next", [](engine::Scene&) {});
    manager.levelStepCount = 3;
    manager.ValidateMilestone(2, 0);
    // The last row moves the counter as well, so a second report of it would find step 4 and be
    // refused.
    EXPECT_EQ(manager.levelStepCount, 4);
    EXPECT_THAT(Events(), ElementsAre(Event{"Milestones_07", "groupIndex=2;stoneIndex=0;"}));
    // The first delay ends with the win panel. The second ends with the saved progress and the
    // "Level Complete" event, and the new scene is active one frame later.
    Seconds(1);
    EXPECT_TRUE(manager.levelWinPanel->activeSelf());
    Seconds(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Last_LevelPROG"), 4);
    EXPECT_EQ(EventsNamed("Level Complete"), (std::vector<Event>{{"Level Complete", "Probe"}}));
    Frames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 4);
}

// ---- objective lines ----

TEST_F(GameChaptersFrame, CompleteAppendsToTheCurrentTextTurnsGreenAndStopsTheAnimation) {
    Ref<Text> line = manager.Line(0);
    // Replaces the wired text, so that the check shows the suffix added to what the line says now,
    // markup included, and not to its first wording.
    line->SetText("Feed the baby <b>now</b>");
    manager.ActivateLine(line);
    manager.CompleteLine(line);
    EXPECT_EQ(line->text(), "Feed the baby <b>now</b> (Complete)");
    EXPECT_EQ(line->color, (Color{0, 1, 0, 1}));
    EXPECT_FALSE(AnimatorOn(line));
    EXPECT_TRUE(OnDuty(line));  // never set back
}

TEST_F(GameChaptersFrame, ActivateShowsTheLineAndMarksItOnDuty) {
    Ref<Text> line = manager.Line(1);
    ASSERT_FALSE(line->gameObject().activeSelf());
    manager.ActivateLine(line);
    EXPECT_TRUE(line->gameObject().activeSelf());
    EXPECT_TRUE(OnDuty(line));
    EXPECT_TRUE(AnimatorOn(line));
}

TEST_F(GameChaptersFrame, ActivateAtFirstSubLineLeavesTheLinesOwnAnimatorAlone) {
    manager.ActivateLineAtFirstSubLine(2);
    Ref<Text> line = manager.Line(2);
    EXPECT_TRUE(line->gameObject().activeSelf());
    EXPECT_FALSE(OnDuty(line));
    EXPECT_TRUE(OnDuty(Sub(line, 0)));
    EXPECT_FALSE(OnDuty(Sub(line, 1)));
}

TEST_F(GameChaptersFrame, AdvanceCompletesTheSubLineAndActivatesTheNext) {
    Ref<Text> line = manager.Line(2);
    // The second number is the sub-line that is finished: 2.1 is completed and 2.2 comes on duty.
    manager.AdvanceSubLine(2, 1);
    EXPECT_EQ(Sub(line, 1)->text(), "Line 2.1 (Complete)");
    EXPECT_EQ(Sub(line, 1)->color, Color::Green());
    EXPECT_TRUE(Sub(line, 2)->gameObject().activeSelf());
    EXPECT_TRUE(OnDuty(Sub(line, 2)));
    EXPECT_EQ(Sub(line, 0)->text(), "Line 2.0");  // the others untouched
}

TEST_F(GameChaptersFrame, HideSwitchesOffSubLinesUpToTheLastNamed) {
    Ref<Text> line = manager.Line(2);
    // All three are switched on first, as otherwise a hidden sub-line would prove nothing.
    for (int i = 0; i < 3; ++i) Sub(line, i)->gameObject().SetActive(true);
    manager.HideSubLines(2, 1);
    EXPECT_FALSE(Sub(line, 0)->gameObject().activeSelf());
    EXPECT_FALSE(Sub(line, 1)->gameObject().activeSelf());
    EXPECT_TRUE(Sub(line, 2)->gameObject().activeSelf());
    EXPECT_FALSE(line->gameObject().activeSelf());  // the line itself is not touched
}

// Differs from CompleteLine in that the line turns green but gets no suffix and its animation goes
// on.
TEST_F(GameChaptersFrame, RecolourChangesOnlyTheColour) {
    Ref<Text> line = manager.Line(0);
    manager.RecolourLine(line);
    EXPECT_EQ(line->color, Color::Green());
    EXPECT_EQ(line->text(), "Line 0");
    EXPECT_TRUE(AnimatorOn(line));
}

TEST_F(GameChaptersFrame, MissingLineIsReportedAndLeavesTheListAlone) {
    manager.CompleteLine(manager.Line(7));
    manager.AdvanceSubLine(1, 0);  // line 1 has no sub-lines
    EXPECT_TRUE(LoggedError("no objective line 7"));
    EXPECT_TRUE(LoggedError("objective line 1 has no sub-line 0"));
    EXPECT_EQ(manager.Line(1)->text(), "Line 1");
}

}  // namespace
}  // namespace chapter_tests
