/*
 * Checks what a pick sets off beyond the hand: reports to the running chapter, the screwdriver's
 * scare, the refusal of the bear and the tutorial's first step. The usual path is to set the
 * chapter on the player, spawn, pick, and compare `reports`, which the recording doubles fill.
 * Where a chapter's step matters, the test writes it straight into that manager's instance. The
 * last test puts a real tutorial manager in the place of the chapter 0 double. Rounds that clear a
 * global instance come last in their loops, because nothing in the test puts it back.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/audio/AudioLog.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedAnalytics.h"
#include "engine/ui/Text.h"
#include "game/chapters/SecretRoomController.h"
#include "game/items/BearToyManaging.h"
#include "game/items/ScrewDriverManaging.h"
#include "game/shared/RunningChapter.h"
#include "game/shared/ScenePlayer.h"
#include "tests/game_items/ItemsFixture.h"

using namespace engine;
using game_items_tests::AllItems;
using game_items_tests::ItemCase;
using game_items_tests::ItemNamed;
using game_items_tests::ItemsTest;
using game_items_tests::Report;

namespace {

using Progress = ItemsTest;

}  // namespace

// Runs every item through every chapter, so a report sent to the wrong chapter fails as surely as
// a missing one. In each expected row the report's first number is the chapter it belongs to.
TEST_F(Progress, EachPickReportsItsMilestoneToTheRunningChapterOnly) {
    // item -> chapter -> the one report its pick sends there; chapters not listed hear nothing.
    const std::map<std::string, std::map<int, Report>> expected = {
        {"milk bottle", {{0, {0, 0, 0}}, {1, {1, 5, 0}}}},
        {"drink", {{1, {1, 2, 1}}}},
        {"steak", {{2, {2, 1, 0}}}},
        {"medicine box", {{2, {2, 1, 2}}}},
        {"baseball bat", {{2, {2, 3, 0}}}},
        {"diaper", {{1, {1, 5, 3}}}},
    };
    for (const ItemCase& row : AllItems()) {
        for (int chapter = 0; chapter <= 3; ++chapter) {
            SCOPED_TRACE(std::string(row.name) + " in chapter " + std::to_string(chapter));
            SetChapter(chapter);
            auto s = Spawn(row);
            // Emptied right before the pick, so that nothing from an earlier round or from the
            // spawn is counted.
            reports.clear();
            // The glide is not waited for, so the report has to be sent by the pick itself and not
            // when the item arrives in the hand.
            Pick(row, s, false);
            // Stays empty for a pair the table does not list: the milk bottle wants {1, 5, 0} in
            // chapter 1 and nothing in chapter 2. Comparing whole vectors also rejects a report
            // sent twice.
            std::vector<Report> want;
            if (auto item = expected.find(row.name); item != expected.end())
                if (auto pair = item->second.find(chapter); pair != item->second.end())
                    want.push_back(pair->second);
            EXPECT_EQ(reports, want);
            Destroy(s.object);
            Frames(1);
        }
    }
}

TEST_F(Progress, APickWithoutItsChapterManagerOrWithoutAPlayerIsAPickAndNothingMore) {
    RemoveChapterManagers();
    // The round without a player must be the second, since the cleared references are not
    // restored.
    for (bool withPlayer : {true, false}) {
        if (!withPlayer) {
            game::PlayerController::instance.reset();
            game::ScenePlayer::Clear();  // as the things below the player see it
        }
        for (const ItemCase& row : AllItems()) {
            for (int chapter = 0; chapter <= 3; ++chapter) {
                SCOPED_TRACE(std::string(row.name) + " in chapter " + std::to_string(chapter));
                // Works in both rounds: it writes through the fixture's own pointer, not through
                // the instance cleared above.
                SetChapter(chapter);
                auto s = Spawn(row);
                // A pick that gives no answer counts as taken, so only an explicit refusal fails
                // here.
                EXPECT_TRUE(Pick(row, s, false).value_or(true));
                EXPECT_EQ(s.object.transform().parent(), &AnchorOf(row));
                Destroy(s.object);
                Frames(1);
            }
        }
    }
    EXPECT_FALSE(LoggedError(""));
}

TEST_F(Progress, EveryPickRepeatsItsReportAndTheManagerJudgesIt) {
    const ItemCase& bottle = ItemNamed("milk bottle");
    SetChapter(1);
    auto s = Spawn(bottle);
    // The item keeps no memory of having reported: two picks give two equal reports, and it is
    // left to the manager to ignore the second. The 1.5 s let the bottle land before it is picked
    // again.
    for (int i = 0; i < 2; ++i) {
        Pick(bottle, s);
        bottle.drop(s.item);
        Seconds(1.5f);
    }
    EXPECT_EQ(reports, (std::vector<Report>{{1, 5, 0}, {1, 5, 0}}));
}

TEST_F(Progress, TheScrewdriverSpringsTheScareOnEachPickWhileChapterOneStandsAtStepFifteen) {
    struct Case {
        int chapter;
        int step;
        bool springs;
    };
    // One case springs the scare. The others change either the step, to just before and just after
    // 15, or the chapter, so each condition is shown to matter by itself.
    const Case cases[] = {{1, 15, true},  {1, 14, false}, {1, 16, false},
                          {0, 15, false}, {2, 15, false}, {3, 15, false}};
    const ItemCase& row = ItemNamed("screwdriver");
    GameObject& trigger = GameObject::Create("Trigger");
    GameObject& monster = GameObject::Create("LittleMonster");
    for (const Case& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter) + " step " + std::to_string(c.step));
        SetChapter(c.chapter);
        // The step is set on chapter one's manager even when another chapter runs, so in those
        // cases only the player's chapter number can hold the scare back.
        game::SceneOneManager::instance->levelStepCount = c.step;
        auto s = Spawn(row);
        auto& screwdriver = static_cast<game::ScrewDriverManaging&>(s.item);
        screwdriver.triggerGObjectOne = &trigger;
        screwdriver.littleFirstMonster = &monster;
        for (int pick = 0; pick < 2; ++pick) {
            // Both objects go back to the state before the scare on each round; otherwise the
            // second pick would pass on what the first one had switched.
            trigger.SetActive(false);
            monster.SetActive(true);
            Pick(row, s);
            EXPECT_EQ(trigger.activeSelf(), c.springs);
            EXPECT_EQ(monster.activeSelf(), !c.springs);
            row.drop(s.item);
            Seconds(1.5f);
        }
        EXPECT_TRUE(reports.empty());
        Destroy(s.object);
        Frames(1);
    }
}

TEST_F(Progress, ChapterThreeAtStepTwoRefusesTheBearAndLeavesItWhereItLies) {
    struct Case {
        int chapter;
        int step;
        bool withManager;
        bool refused;
    };
    // The case without a manager has to stay last: it clears the instance that every round writes
    // its step to first.
    const Case cases[] = {{3, 2, true, true},  {3, 1, true, false}, {3, 3, true, false}, {0, 2, true, false},
                          {1, 2, true, false}, {2, 2, true, false}, {3, 2, false, false}};
    const ItemCase& row = ItemNamed("bear toy");
    for (const Case& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter) + " step " + std::to_string(c.step) +
                     (c.withManager ? "" : " without a manager"));
        SetChapter(c.chapter);
        game::SceneThreeManager::instance->levelStepCount = c.step;
        if (!c.withManager) {
            game::SceneThreeManager::instance.reset();
            game::RunningChapter::Clear(3);  // as the bear sees the chapter
        }
        auto s = Spawn(row);
        auto& bear = static_cast<game::BearToyManaging&>(s.item);
        // Read after the spawn's frame and before the pick, as the place a refused bear must keep.
        const Vector3 lying = s.object.transform().position();
        AudioLog::Clear();

        // Called on the bear itself, because Pick would record the bear in the hand before its
        // answer is known.
        const bool taken = bear.PickUpTheBear(&AnchorOf(row));
        EXPECT_EQ(taken, !c.refused);
        EXPECT_EQ(bear.isPickedValue, !c.refused);
        EXPECT_EQ(AudioLog::Played("PickingItem"), !c.refused);
        EXPECT_EQ(s.body.isKinematic, !c.refused);
        EXPECT_EQ(s.object.transform().parent(), c.refused ? nullptr : &AnchorOf(row));
        // A refused bear must stay on layer 0; the carried layer would mean that part of the pick
        // ran before the refusal.
        EXPECT_EQ(s.object.layer, c.refused ? 0 : kCarriedLayer);
        if (c.refused) {
            // Half a second shows that no glide was started: one would by now have pulled the bear
            // away from its place.
            Seconds(0.5f);
            EXPECT_LT(glm::length(s.object.transform().position() - lying), 0.01f);
        }
        EXPECT_TRUE(reports.empty());
        Destroy(s.object);
        Frames(1);
    }
}

TEST_F(Progress, TheExtinguisherTellsTheSecretRoomOnEveryPickInChapterThree) {
    // The room's own reaction belongs to the room; here the pick must reach it whether or not it is there.
    const ItemCase& row = ItemNamed("fire extinguisher");
    GameObject& roomObject = GameObject::Create("SecretRoom");
    roomObject.SetActive(false);
    // The instance is set by hand, since the component sits on a switched-off object.
    game::SecretRoomController::instance = &roomObject.AddComponent<game::SecretRoomController>();
    for (bool withRoom : {true, false}) {
        // Only the reference is cleared; the room object itself stays in the scene.
        if (!withRoom) game::SecretRoomController::instance.reset();
        for (int chapter = 0; chapter <= 3; ++chapter) {
            SetChapter(chapter);
            auto s = Spawn(row);
            for (int pick = 0; pick < 2; ++pick) {
                // Falling back to false makes the answer itself required: this pick must say true,
                // where the loops over all items also accept no answer.
                EXPECT_TRUE(Pick(row, s).value_or(false));
                row.drop(s.item);
                Seconds(1.5f);
            }
            Destroy(s.object);
            Frames(1);
        }
    }
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(LoggedError(""));
}

// The milk bottle against the real tutorial manager: its first step accepts the pick once.
TEST_F(Progress, TheTutorialMovesOnOnceWhenTheBottleIsPickedAtItsFirstStep) {
    GameObject& tutorialObject = GameObject::Create("Tutorial");
    tutorialObject.SetActive(false);  // no intro: only its milestone chain
    auto& tutorial = tutorialObject.AddComponent<game::TutoSceneManager>();
    // Both the instance and the running-chapter entry have to name the real manager, so that the
    // bottle's report for chapter 0 reaches it and not the double.
    game::TutoSceneManager::instance = &tutorial;
    game::RunningChapter::Set(0, &tutorial);  // it never wakes to take its place
    Text& line = GameObject::Create("Line0").AddComponent<Text>();
    Text& first = GameObject::Create("Line0.0", &line.transform()).AddComponent<Text>();
    GameObject::Create("Line0.1", &line.transform()).AddComponent<Text>();
    first.SetText("Pick up the bottle");
    // One group with two child lines. The bottle's report {0, 0, 0} points at group 0, stone 0,
    // which is the line "Line0.0".
    tutorial.allGroups = {&line};
    SetChapter(0);
    // A cast to a reference throws if the analytics are of another kind, so the test cannot pass
    // by counting events in the wrong place.
    auto& analytics = dynamic_cast<SimulatedAnalytics&>(Sdk::analytics());

    const ItemCase& bottle = ItemNamed("milk bottle");
    auto s = Spawn(bottle);
    // The second pick sends the same report again, but the tutorial has moved on by then: the step
    // stays at 2, the line gets one "(Complete)" and no second event is logged.
    for (int i = 0; i < 2; ++i) {
        Pick(bottle, s);
        bottle.drop(s.item);
        Seconds(1.5f);
    }
    EXPECT_EQ(tutorial.levelStepCount, 2);
    EXPECT_EQ(first.text(), "Pick up the bottle (Complete)");
    int milestoneEvents = 0;
    for (const AnalyticsEvent& e : analytics.events()) {
        // Other events may be logged as well, so only this chapter's milestone events are counted.
        if (e.name != "Milestones_00") continue;
        ++milestoneEvents;
        EXPECT_EQ(e.value, "groupIndex=0;stoneIndex=0;");
    }
    EXPECT_EQ(milestoneEvents, 1);
}
