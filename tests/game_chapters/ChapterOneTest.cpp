#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/PlayableDirector.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/babies/BabyController.h"
#include "game/chapters/HintsManagerSCOne.h"
#include "game/chapters/SceneOneManager.h"
#include "game/house/BabyChairManaging.h"
#include "game/house/DoorManaging.h"
#include "game/items/ScrewDriverManaging.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"
#include "game/shared/HandNames.h"
#include "game/shared/Layers.h"
#include "scenes/ChapterOneScene.h"
#include "scenes/GameScenes.h"
#include "tests/game_chapters/LoadedChapter.h"

namespace chapter_tests {
namespace {

using engine::GameObject;
using game::SceneOneManager;

// Chapter one's scene as the game loads it, with the console's driver for the uses that need a look and a
// press.
class GameChaptersOne : public LoadedChapterTest {
protected:
    GameChaptersOne() : LoadedChapterTest(scenes::kChapterOneScene.buildIndex) {}

    static SceneOneManager& manager() { return *SceneOneManager::instance; }
    static game::InteractionManager& hand() { return *game::InteractionManager::instance; }
    static bool Blocked() { return game::PlayerController::instance->blockPlayer; }
    std::string ObjectivesNow() { return ObjectivesOf(manager()); }
    std::vector<Event> Milestones() { return EventsNamed("Milestones_01"); }
};

// ---- the milestone table ----

struct RowCase {
    int group;
    int stone;
    int step;             // the row's step
    int stepAfter;        // once its effects (and a phone message's routine) are over
    double settle;        // seconds the row needs before the counter stands at stepAfter
    const char* changed;  // an objective that the row completes, or that it shows
    const char* expectText;
};

// Every row, in the chain's order: at its step the pair is taken (the event is sent once, the counter
// moves as the row says, the objectives change); one step early it is dropped without a trace.
const RowCase kRows[] = {
    {0, 0, 1, 2, 13.1, "Objective_0", "Answer the phone (Complete)"},
    {1, 0, 2, 2, 0, "Objective_1", "Open the door for the guests (Complete)"},
    {2, 0, 3, 4, 0, "Objective_2_0", "Close the door behind them (Complete)"},
    {2, 1, 4, 5, 0, "Objective_2_1", "Get them a drink (Complete)"},
    {2, 2, 5, 6, 0, "Objective_2", "Welcome the guests (Complete)"},
    {3, 0, 6, 6, 0, "Objective_3", "Someone is at the door: open it (Complete)"},
    {4, 0, 7, 8, 0, "Objective_4", "Put the cake on the kitchen table (Complete)"},
    {5, 0, 8, 9, 0, "Objective_5_0", "Pick up the milk bottle (Complete)"},
    {5, 1, 9, 10, 0, "Objective_5_1", "Feed the clown baby girl (Complete)"},
    {5, 2, 10, 11, 0, "Objective_5_2", "Lay her on the changing table (Complete)"},
    {5, 3, 11, 12, 0, "Objective_5_3", "Pick up a diaper (Complete)"},
    {5, 4, 12, 13, 0, "Objective_5", "Look after the clown baby girl (Complete)"},
    {6, 0, 13, 13, 0, "Objective_6", "The bell again: open the door (Complete)"},
    {7, 0, 14, 15, 0, "Objective_8", "Find a screwdriver and twist the entry door's locks"},
    {8, 0, 15, 16, 0, "Objective_8", "Find a screwdriver and twist the entry door's locks (Complete)"},
    {9, 0, 16, 17, 0, "Objective_9_0", "Go to the upstairs hall (Complete)"},
    {9, 1, 17, 18, 0, "Objective_9", "Find the babies (Complete)"},
    {10, 0, 18, 19, 10.1, "Objective_10", "Answer the phone (Complete)"},
    {11, 0, 19, 19, 0, "Objective_11", "Go out to the front of the house (Complete)"},
    {12, 0, 20, 21, 0, "Objective_12", "Walk through the front path to calm the dog (Complete)"},
    {13, 0, 21, 22, 0, "Objective_13", "Sit on the sofa and rest (Complete)"},
};

TEST_F(GameChaptersOne, EachRowIsTakenAtItsStepOnlyAndSendsItsEventOnce) {
    Seconds(5.1);  // the intro
    for (const RowCase& row : kRows) {
        SCOPED_TRACE("(" + std::to_string(row.group) + ", " + std::to_string(row.stone) + ")");
        const std::size_t sent =
            ExpectRefusedAStepEarly(manager(), "Milestones_01", row.group, row.stone, row.step);

        manager().levelStepCount = row.step;
        manager().ValidateMilestone(row.group, row.stone);
        Seconds(row.settle);
        EXPECT_EQ(manager().levelStepCount, row.stepAfter);
        EXPECT_EQ(TextOf(row.changed), row.expectText);
        ASSERT_EQ(Milestones().size(), sent + 1);
        EXPECT_EQ(Milestones().back().second, Value(row.group, row.stone));
        if (row.stepAfter != row.step) {
            manager().ValidateMilestone(row.group, row.stone);
            EXPECT_EQ(Milestones().size(), sent + 1) << "a second report once the counter moved";
        }
        // A cut scene the row started would move the counter under the next rows.
        for (const char* cut :
             {"CutSceneOne", "CutSceneTwo", "CutSceneThree", "CutSceneFour", "CutSceneFive"})
            Object(cut).GetComponent<engine::PlayableDirector>()->Stop();
    }
    EXPECT_EQ(LoggedErrors(), "");
}

// The hints manager is asked for the marked rows; without one in the scene the chapter goes on as well.
TEST_F(GameChaptersOne, TheChainRunsWithoutItsHintsManager) {
    engine::Destroy(*GameObject::Find("HintsManagerSCOne"));
    Frames(1);
    ASSERT_FALSE(game::HintsManagerSCOne::instance);
    for (const auto& [g, s, step] :
         std::vector<std::tuple<int, int, int>>{{5, 2, 10}, {7, 0, 14}, {12, 0, 20}}) {
        manager().levelStepCount = step;
        manager().ValidateMilestone(g, s);
        EXPECT_EQ(manager().levelStepCount, step + 1);
    }
    manager().levelStepCount = 18;
    manager().ValidateMilestone(10, 0);
    Seconds(10.1);
    EXPECT_EQ(manager().levelStepCount, 19);
    EXPECT_EQ(LoggedErrors(), "");
}

// ---- cut scenes ----

struct SignalCase {
    const char* cutScene;
    int step;       // the row that starts it
    int stepAfter;  // when its end signal has run
};

TEST_F(GameChaptersOne, EachCutSceneHandsBackTheControlsAndMovesTheCounterAtItsEnd) {
    const SignalCase kCases[] = {
        {"CutSceneOne", 2, 3},    {"CutSceneTwo", 6, 7},    {"CutSceneThree", 13, 14},
        {"CutSceneFour", 15, 16}, {"CutSceneFive", 19, 20},
    };
    Seconds(5.1);
    for (const SignalCase& c : kCases) {
        SCOPED_TRACE(c.cutScene);
        manager().levelStepCount = c.step;
        Object(c.cutScene).GetComponent<engine::PlayableDirector>()->Play();
        Object("TouchControlsRig").SetActive(false);
        Seconds(scenes::kChapterOneCutSceneSeconds - 0.5);
        EXPECT_EQ(manager().levelStepCount, c.step) << "the counter stands still while it plays";
        EXPECT_TRUE(Object("BlackPanelForAnim").activeSelf());
        Seconds(1);
        EXPECT_EQ(manager().levelStepCount, c.stepAfter);
        EXPECT_TRUE(Object("TouchControlsRig").activeSelf());
        EXPECT_TRUE(Object("InstructionsPanel").activeSelf());
        EXPECT_FALSE(Object("BlackPanelForAnim").activeSelf());
    }
}

// Half-way through cut scene four the entry door opens; the lines of the steps still ahead keep their
// colour (they would read as done before their step otherwise).
TEST_F(GameChaptersOne, TheDoorOpeningSignalOpensTheDoorAndColoursNoLineAhead) {
    manager().levelStepCount = 14;
    manager().ValidateMilestone(7, 0);
    ASSERT_EQ(manager().levelStepCount, 15);
    const std::string before = ObjectivesNow();
    manager().HandleSignalFourReceived();
    EXPECT_EQ(ObjectivesNow(), before);
    EXPECT_TRUE(manager().homeEntryDoor->isOpened);
    EXPECT_FALSE(manager().homeEntryDoor->isLocked);
    EXPECT_FALSE(Object("ScrewDriver").activeSelf());
    EXPECT_EQ(manager().levelStepCount, 15);
    manager().HandleSignalFiveReceived();
    EXPECT_EQ(manager().levelStepCount, 16);
    EXPECT_EQ(TextOf("Objective_8"), "Find a screwdriver and twist the entry door's locks (Complete)");
}

// ---- the phone ----

TEST_F(GameChaptersOne, APhoneMessageWhoseStepHasPassedStillFreesThePlayer) {
    manager().ValidateMilestone(0, 0);
    EXPECT_TRUE(Blocked());
    EXPECT_TRUE(Object("PhoneMessage_1").activeSelf());
    manager().levelStepCount = 5;  // the chain moved on meanwhile
    Seconds(13.1);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(Object("PhoneMessage_1").activeSelf());
    EXPECT_EQ(manager().levelStepCount, 5);
    EXPECT_TRUE(Milestones().empty());
}

TEST_F(GameChaptersOne, APhoneMessageTheSceneLacksIsLoggedAndTheCallGoesOn) {
    manager().phoneMessageIndex = 7;
    manager().ValidateMilestone(0, 0);
    EXPECT_NE(LoggedErrors().find("no phone message 7 (2 messages)"), std::string::npos) << LoggedErrors();
    Seconds(13.1);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(manager().levelStepCount, 2);
    EXPECT_EQ(Milestones().size(), 1u);
}

// ---- scripted events ----

// The door-opening event lets go of what the hand holds by the item's own drop: it falls and can be taken
// again, rather than hanging in front of the camera with an empty hand.
TEST_F(GameChaptersOne, TheDoorOpeningEventDropsTheHeldScrewdriver) {
    manager().levelStepCount = 14;
    manager().TriggerSurpriseBoxOpeningEvt();
    Frames(1);
    auto& screwdriver = *Object("ScrewDriver").GetComponent<game::ScrewDriverManaging>();
    Play("goto ScrewDriver\npress Jump\nwait 0.3\nexpect hand screwDriver\n");
    manager().TriggerDoorOpenEvt();
    EXPECT_FALSE(hand().hand().handlingAnItem());
    EXPECT_FALSE(screwdriver.isPicked);
    EXPECT_EQ(screwdriver.gameObject().layer, game::Layers::interactable);
    EXPECT_FALSE(screwdriver.body->isKinematic);
    EXPECT_EQ(screwdriver.transform().parent(), manager().propsOnePrtTR.get());
}

// The babies go onto the big bed from wherever they are: the one on the high chair frees it, a held one
// leaves the hand.
TEST_F(GameChaptersOne, TheBabiesPutOnTheBigBedLeaveTheHandAndTheirFurniture) {
    Seconds(5.1);
    Play("goto ClownBabyBoy\npress Jump\nwait 0.5\nexpect hand ClownBabyBoy\n");
    manager().levelStepCount = 14;
    manager().TriggerSurpriseBoxOpeningEvt();
    EXPECT_FALSE(hand().hand().handlingAnItem());
    EXPECT_FALSE(hand().hand().isHoldingBaby());
    for (const auto& baby : {manager().clownBabyGirl, manager().clownBabyBoy, manager().blueBabyGirl}) {
        EXPECT_EQ(baby->transform().parent(), manager().babiesOnBedParentTR.get());
        EXPECT_FALSE(baby->IS_PICKED());
    }
    EXPECT_FALSE(manager().clownBabyGirl->isPutOnChair);
    EXPECT_FALSE(Object("BabyHighChair").GetComponent<game::BabyChairManaging>()->chairIsFull);
}

// ---- out-of-order uses ----

struct OutOfOrderCase {
    const char* name;
    int step;
    std::string setUp;  // console lines that take the item, at a step where its report is not taken
    std::string use;    // the use at the wrong step
    std::string keeps;  // the expectation that nothing was spent
};

// Each item and spot used before its step: refused, the item stays in the hand, no event, no line changed.
TEST_F(GameChaptersOne, EachItemAndSpotUsedBeforeItsStepIsRefusedWithoutSideEffects) {
    const std::vector<OutOfOrderCase> kCases = {
        {"drink on the table", 3, "goto ColaDrink\npress Jump\nwait 0.3\n",
         "goto \"KitchenTable_02 (1)\"\npress Jump\n", "expect hand colaDrink\n"},
        {"cake on the table", 6, "goto HalloweenCake\npress Jump\nwait 0.3\n",
         "goto \"KitchenTable_02 (1)\"\npress Jump\n", "expect hand halloweenCake\n"},
        {"bottle for the baby", 8, "goto MilkBottle\npress Jump\nwait 0.3\n",
         "goto ClownBabyGirl\npress Jump\n", "expect hand milkBottle\n"},
        {"diaper for the baby", 11,
         "goto ChangingRoomDrawer_1\npress Jump\nwait 0.5\ngoto Diaper\npress Jump\nwait 0.3\n",
         "goto ClownBabyGirl\npress Jump\n", "expect hand babyDiaper\n"},
        {"bear on the big bed", 16, "goto BearToy\npress Jump\nwait 0.3\n", "goto Headboard\npress Jump\n",
         "expect hand bearToy\n"},
        {"the door locks", 14, "", "goto DoorLocks\npress Jump\n", "expect active TouchControlsRig\n"},
        {"the sofa", 20, "", "goto Sofa\npress Jump\nwait 2.1\npress StandUP\n", "expect hand \"\"\n"},
    };
    Seconds(5.1);
    Object("CakeDelivery").SetActive(true);
    for (const OutOfOrderCase& c : kCases) {
        SCOPED_TRACE(c.name);
        manager().levelStepCount = 1;  // taking the item reports nothing the chain takes
        Play(c.setUp);
        manager().levelStepCount = c.step;
        manager().clownBabyGirl->isHungry = true;
        manager().clownBabyGirl->isFarting = true;
        const std::string before = ObjectivesNow();
        Play(c.use + c.keeps);
        EXPECT_EQ(manager().levelStepCount, c.step);
        EXPECT_EQ(ObjectivesNow(), before);
        EXPECT_TRUE(Milestones().empty());
        EXPECT_TRUE(manager().clownBabyGirl->isHungry);
        EXPECT_TRUE(manager().clownBabyGirl->isFarting);
        if (hand().hand().handlingAnItem()) hand().DropHeldObject();
        Seconds(1);
    }
}

}  // namespace
}  // namespace chapter_tests
