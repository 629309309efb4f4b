// Which chapter runs and whose manager an object reaches: the player's number read live, the managers'
// places taken as the scenes' static instances are (the first live one keeps it; a destroyed one leaves it),
// reports and cues delivered to the running chapter only, and the two questions an object asks before it acts
// at one step.
#include "game/shared/RunningChapter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "game/shared/ScenePlayer.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using game::ChapterCue;
using game::RunningChapter;

// A player whose chapter number is a plain field, so a test can change it between two calls. It
// offers itself in Awake; the rest of the interface gives fixed answers or does nothing.
class ProbePlayer : public engine::Component, public game::ScenePlayer {
    NV_COMPONENT(ProbePlayer, engine::Component)

public:
    int levelNumber = 0;
    int ChapterNumber() const override { return levelNumber; }
    engine::Transform& Body() override { return transform(); }
    bool IsBlocked() const override { return false; }
    void SetWatchingTV(bool /*watching*/) override {}
    void TriggerGameOver() override {}

protected:
    void Awake() override { Offer(*this); }
};

// A chapter with one pair, (4, 1), taken at step 3, and one cue, the fridge, taken at step 2.
class ProbeChapter : public engine::Component, public game::ChapterSteps {
    NV_COMPONENT(ProbeChapter, engine::Component)

public:
    // Awake registers under this number, so it has to be set before the object first wakes.
    int chapter = 0;
    int step = 1;
    std::vector<std::pair<int, int>> reports;
    std::vector<std::string> cuesFrom;

    // Records without looking at the step, so the list shows exactly which reports were delivered.
    void ValidateMilestone(int g, int s) override { reports.emplace_back(g, s); }
    // An unknown pair is taken at any step, while the known one is taken at step 3 only: at step
    // 2, (9, 9) gives true and (4, 1) gives false. AwaitsMilestone differs just for unknown pairs,
    // which it never awaits.
    bool TakesMilestoneNow(int g, int s) const override { return !Knows(g, s) || step == 3; }
    bool AwaitsMilestone(int g, int s) const override { return Knows(g, s) && step == 3; }
    bool TakesCue(ChapterCue cue) override { return cue == ChapterCue::fridgeOpened && step == 2; }
    // Asks TakesCue first, so a refused cue leaves no name in cuesFrom.
    bool Cue(ChapterCue cue, GameObject& from) override {
        if (!TakesCue(cue)) return false;
        cuesFrom.push_back(from.name);
        return true;
    }
    bool HasEnded() const override { return false; }

protected:
    void Awake() override { RunningChapter::Register(chapter, *this); }

private:
    static bool Knows(int g, int s) { return g == 4 && s == 1; }
};

class GameSharedRunningChapter : public testing_support::EngineTest {
protected:
    // Builds a manager for the given chapter. On an active object Awake would run inside
    // AddComponent, with chapter still 0, and the manager would register under the wrong number.
    static ProbeChapter& Chapter(int levelNumber, const std::string& name = "Manager") {
        GameObject& o = GameObject::Create(name);
        o.SetActive(false);  // woken once its chapter is set, as a scene wakes it after the build
        auto& manager = o.AddComponent<ProbeChapter>();
        manager.chapter = levelNumber;
        o.SetActive(true);
        return manager;
    }
    // Awake has already run when AddComponent returns, so a test can read chapter 0 without
    // stepping a frame first.
    ProbePlayer& player = GameObject::Create("Player").AddComponent<ProbePlayer>();
};

TEST_F(GameSharedRunningChapter, TheChapterIsThePlayersNumberReadWhenAsked) {
    EXPECT_EQ(RunningChapter::Number(), 0);
    player.levelNumber = 2;
    EXPECT_TRUE(RunningChapter::Is(2));
    engine::Destroy(player.gameObject());
    // The destruction gets a frame to take effect before the number is read again.
    Step();
    EXPECT_EQ(RunningChapter::Number(), std::nullopt) << "without a player no chapter runs";
    EXPECT_FALSE(RunningChapter::Is(0));
}

TEST_F(GameSharedRunningChapter, AManagerKeepsItsPlaceUntilItIsDestroyed) {
    ProbeChapter& first = Chapter(1, "First");
    ProbeChapter& second = Chapter(1, "Second");
    EXPECT_EQ(RunningChapter::Manager(1), &first) << "a second live manager does not take the place";
    EXPECT_EQ(RunningChapter::Manager(2), nullptr);
    EXPECT_EQ(RunningChapter::Manager(4), nullptr) << "no chapter of that number";
    EXPECT_EQ(RunningChapter::Manager(-1), nullptr);
    engine::Destroy(first.gameObject());
    Step();
    // The second manager is still alive but does not inherit the place: it registered once, in its
    // Awake, when the place was taken. Only a manager that wakes later, such as the third, can
    // fill it.
    EXPECT_EQ(RunningChapter::Manager(1), nullptr);
    ProbeChapter& third = Chapter(1, "Third");
    EXPECT_EQ(RunningChapter::Manager(1), &third) << "the place of a destroyed one is free";
    (void)second;
}

TEST_F(GameSharedRunningChapter, ReportsReachTheRunningChapterOnlyAndReportToReachesItsChapterAlways) {
    ProbeChapter& one = Chapter(1);
    ProbeChapter& two = Chapter(2);
    player.levelNumber = 1;
    RunningChapter::Report(1, 4, 1);
    RunningChapter::Report(2, 5, 0);  // chapter two does not run
    // ReportTo goes by the chapter given and ignores the player's number, so (6, 0) arrives at
    // chapter two although (5, 0) was just dropped.
    RunningChapter::ReportTo(2, 6, 0);
    EXPECT_EQ(one.reports, (std::vector<std::pair<int, int>>{{4, 1}}));
    EXPECT_EQ(two.reports, (std::vector<std::pair<int, int>>{{6, 0}}));
    engine::Destroy(player.gameObject());
    Step();
    RunningChapter::Report(1, 4, 1);
    EXPECT_EQ(one.reports.size(), 1u) << "without a player a report is dropped";
}

TEST_F(GameSharedRunningChapter, AnObjectKeepsWhatAChapterWouldDropAndActsOnlyWhereItIsAwaited) {
    // The two questions part ways when nobody is there to judge the pair. TakesMilestoneNow is
    // false only if the running chapter knows the pair and stands at another step; Awaits is true
    // only if that chapter knows it and stands at its step. With no manager, or another chapter
    // running, the answers are therefore true and false.
    struct Case {
        const char* what;
        int running;   // the player's number
        bool manager;  // chapter one's manager is there
        int step;      // where it stands
        std::pair<int, int> pair;
        bool takes;   // TakesMilestoneNow(1, pair)
        bool awaits;  // Awaits(1, pair)
    };
    const Case cases[] = {
        {"at the pair's step", 1, true, 3, {4, 1}, true, true},
        {"before it", 1, true, 2, {4, 1}, false, false},
        {"a pair the chapter does not know", 1, true, 2, {9, 9}, true, false},
        {"another chapter runs", 2, true, 2, {4, 1}, true, false},
        {"no manager", 1, false, 2, {4, 1}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Managers made by earlier rows are not destroyed and would keep the place. Without this
        // the second row would still be answered by the first row's manager, at step 3.
        RunningChapter::Clear(1);
        if (c.manager) Chapter(1).step = c.step;
        player.levelNumber = c.running;
        EXPECT_EQ(RunningChapter::TakesMilestoneNow(1, c.pair.first, c.pair.second), c.takes);
        EXPECT_EQ(RunningChapter::Awaits(1, c.pair.first, c.pair.second), c.awaits);
    }
}

TEST_F(GameSharedRunningChapter, ACueGoesToTheRunningChapterWhichTakesItAtItsStepOnly) {
    ProbeChapter& one = Chapter(1);
    ProbeChapter& two = Chapter(2);
    GameObject& fridge = GameObject::Create("Fridge");
    // Both managers would now take the fridge cue, so the player's number alone decides which of
    // them gets it.
    one.step = two.step = 2;
    player.levelNumber = 2;
    EXPECT_TRUE(RunningChapter::TakesCue(ChapterCue::fridgeOpened));
    EXPECT_TRUE(RunningChapter::Cue(ChapterCue::fridgeOpened, fridge));
    EXPECT_FALSE(RunningChapter::Cue(ChapterCue::bearToyTaken, fridge)) << "not in its table";
    two.step = 3;
    EXPECT_FALSE(RunningChapter::TakesCue(ChapterCue::fridgeOpened));
    EXPECT_FALSE(RunningChapter::Cue(ChapterCue::fridgeOpened, fridge)) << "at another step";
    // One name only: TakesCue merely asks, and the refused cues were not recorded.
    EXPECT_EQ(two.cuesFrom, std::vector<std::string>{"Fridge"});
    EXPECT_TRUE(one.cuesFrom.empty()) << "chapter one does not run";
    engine::Destroy(player.gameObject());
    Step();
    EXPECT_FALSE(RunningChapter::Cue(ChapterCue::fridgeOpened, fridge)) << "without a player";
}

}  // namespace
