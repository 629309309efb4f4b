#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/Rig.h"
#include "engine/ui/Text.h"
#include "game/babies/BabyController.h"
#include "game/chapters/SceneTwoManager.h"
#include "game/chapters/SpecialScriptTrigger.h"
#include "game/creatures/MonsterManaging.h"
#include "game/house/BabyBedManaging.h"
#include "game/house/DoorManaging.h"
#include "game/house/TlajaManaging.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"
#include "game/shared/Layers.h"
#include "scenes/GameScenes.h"
#include "tests/game_chapters/LoadedChapter.h"

namespace chapter_tests {
namespace {

using engine::GameObject;
using game::SceneTwoManager;

// Chapter two's scene as the game loads it, past its intro (the player stood up from the sofa), with the
// console's driver for the uses that need a look and a press.
class GameChaptersTwo : public LoadedChapterTest {
protected:
    GameChaptersTwo() : LoadedChapterTest(scenes::kChapterTwoScene.buildIndex) {}

    static SceneTwoManager& manager() { return *SceneTwoManager::instance; }
    static game::InteractionManager& hand() { return *game::InteractionManager::instance; }
    GameObject* Find(const std::string& name) { return engine().FindObject(name); }
    std::string ObjectivesNow() { return ObjectivesOf(manager()); }
    std::vector<Event> Milestones() { return EventsNamed("Milestones_02"); }
    void PastTheIntro() { Seconds(13.1); }
};

TEST_F(GameChaptersTwo, OpensOnTheSofaWithTheBabiesOnTheBedAndIgnoresTheSofasReport) {
    EXPECT_TRUE(game::PlayerController::instance->isWatchingTV);
    EXPECT_TRUE(Object("HomeEntryDoor").GetComponent<game::DoorManaging>()->isLocked);
    for (auto* baby :
         {manager().clownBabyGirl.get(), manager().blueBabyGirl.get(), manager().clownBabyBoy.get()})
        EXPECT_EQ(baby->transform().parent(), manager().babiesOnBedParentTR.get()) << baby->name();
    for (const char* off : {"CageWithNeighbors", "FakeDeadDog", "HorrorDecorations", "SurpriseTiger_0",
                            "TouchControlsRig", "CutSceneTwoTrigger"})
        EXPECT_FALSE(Object(off).activeSelf()) << off;
    EXPECT_TRUE(Object("WindowsBigObscurer").activeSelf());
    Seconds(5.1);
    EXPECT_EQ(EventsNamed("Level Start"), (std::vector<Event>{{"Level Start", "Level_2"}}));
    EXPECT_TRUE(game::PlayerController::instance->isWatchingTV) << "seated until eight seconds more";
    Seconds(8);
    EXPECT_FALSE(game::PlayerController::instance->isWatchingTV);
    EXPECT_TRUE(OnDuty(manager().allGroups[0]));
    EXPECT_FALSE(Object("RoyaleMage").activeSelf());
    EXPECT_TRUE(Milestones().empty()) << "the sofa's report of the seated start is dropped at step 1";
    EXPECT_EQ(manager().levelStepCount, 1);
}

// ---- the milestone table ----

struct RowCase {
    int group;
    int stone;
    int step;
    int stepAfter;  // once its cut scene (if any) is over
    double settle;
    const char* changed;
    const char* expectText;
};

const RowCase kRows[] = {
    {0, 0, 1, 2, 6.1, "Objective_0", "Look through the front window (Complete)"},
    {1, 0, 2, 3, 0, "Objective_1_0", "Pick up the steak (Complete)"},
    {1, 1, 3, 4, 0, "Objective_1_1", "Put the steak on the kitchen desk (Complete)"},
    {1, 2, 4, 5, 0, "Objective_1_2", "Take the medicine from the bedroom's first drawer (Complete)"},
    {1, 3, 5, 6, 0, "Objective_1", "Get a treat ready for the dog (Complete)"},
    {2, 0, 6, 7, 6.1, "Objective_2", "Throw the steak to the dog from the back door (Complete)"},
    {3, 0, 7, 8, 0, "Objective_3", "Take the baseball bat (Complete)"},
    {4, 0, 8, 9, 6.1, "Objective_4", "Go out to the front of the house (Complete)"},
    {5, 0, 9, 10, 0, "Objective_5_0", "Look in the back garden (Complete)"},
    {5, 1, 10, 11, 0, "Objective_5_1", "Put the bear toy on the big bed (Complete)"},
    {5, 2, 11, 12, 0, "Objective_5", "Find the babies (Complete)"},
    {6, 0, 12, 13, 0, "Objective_6_0", "Feed the blue baby girl (Complete)"},
    {6, 1, 13, 14, 0, "Objective_6_1", "Put a baby to bed (Complete)"},
    {6, 2, 14, 15, 0, "Objective_6_2", "Switch a light (Complete)"},
    {6, 3, 15, 16, 0, "Objective_6", "Look after the babies (Complete)"},
    {7, 0, 16, 17, 0, "Objective_7", "Sit on the sofa and rest (Complete)"},
};

// Every row, in the chain's order: at its step the pair is taken (the event is sent once, the counter moves
// as the row says, the objectives change); one step early it is dropped without a trace. The counter stands
// still while cut scenes one to three play.
TEST_F(GameChaptersTwo, EachRowIsTakenAtItsStepOnlyAndSendsItsEventOnce) {
    PastTheIntro();
    for (const RowCase& row : kRows) {
        SCOPED_TRACE("(" + std::to_string(row.group) + ", " + std::to_string(row.stone) + ")");
        const std::size_t sent =
            ExpectRefusedAStepEarly(manager(), "Milestones_02", row.group, row.stone, row.step);

        manager().levelStepCount = row.step;
        manager().ValidateMilestone(row.group, row.stone);
        if (row.settle > 0) {
            EXPECT_EQ(manager().levelStepCount, row.step) << "held during the cut scene";
        }
        Seconds(row.settle);
        EXPECT_EQ(manager().levelStepCount, row.stepAfter);
        EXPECT_EQ(TextOf(row.changed), row.expectText);
        ASSERT_EQ(Milestones().size(), sent + 1);
        EXPECT_EQ(Milestones().back().second, Value(row.group, row.stone));
        manager().ValidateMilestone(row.group, row.stone);
        EXPECT_EQ(Milestones().size(), sent + 1) << "taken once";
    }
    Seconds(15.1);
    EXPECT_EQ(engine().activeScene().buildIndex(), scenes::kChapterThreeScene.buildIndex);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Last_LevelPROG"), 5);
    EXPECT_EQ(EventsNamed("Level Complete"), (std::vector<Event>{{"Level Complete", "Level_2"}}));
}

// ---- the cut scenes ----

TEST_F(GameChaptersTwo, CutScenesTakeTheBabiesAwayAndBringThemBackCryingInAHauntedHouse) {
    PastTheIntro();
    manager().ValidateMilestone(0, 0);
    EXPECT_FALSE(Object("TouchControlsRig").activeSelf());
    Seconds(6.1);
    for (auto* baby :
         {manager().clownBabyGirl.get(), manager().blueBabyGirl.get(), manager().clownBabyBoy.get()})
        EXPECT_FALSE(baby->gameObject().activeSelf());
    EXPECT_FALSE(Object("HomeEntryDoor").GetComponent<game::DoorManaging>()->isLocked);
    EXPECT_FALSE(Object("FrontWindow").activeSelf());
    EXPECT_FALSE(Object("BlackPanelForAnim").activeSelf());

    manager().levelStepCount = 6;
    manager().ValidateMilestone(2, 0);
    EXPECT_TRUE(game::PlayerController::instance->blockPlayer);
    Seconds(3.1);
    EXPECT_TRUE(Object("FakeDeadDog").activeSelf());
    EXPECT_FALSE(Object("GuardDog").activeSelf());
    Seconds(3);
    EXPECT_FALSE(game::PlayerController::instance->blockPlayer);
    EXPECT_FALSE(Object("BlackPanelForAnim").activeSelf());

    manager().levelStepCount = 8;
    manager().ValidateMilestone(4, 0);
    EXPECT_TRUE(Object("HorrorDecorations").activeSelf());
    Seconds(6.1);
    EXPECT_FALSE(Object("HauntedMageHouse").activeSelf());
    EXPECT_TRUE(manager().clownBabyGirl->gameObject().activeSelf());
    EXPECT_TRUE(manager().blueBabyGirl->gameObject().activeSelf());
    EXPECT_FALSE(manager().clownBabyBoy->gameObject().activeSelf()) << "hidden until the cage";
    EXPECT_EQ(manager().clownBabyGirl->transform().parent(), manager().babiesOnBedParentTR.get());
    EXPECT_FALSE(Object("BabyRoomDoor").GetComponent<game::DoorManaging>()->isOpened);
    EXPECT_EQ(manager().levelStepCount, 9);
    EXPECT_TRUE(LoggedErrors().empty()) << LoggedErrors();
}

// A baby in the hand when cut scene one takes the babies away leaves the hand first: otherwise the hand would
// stay full of a baby that is not there, and nothing could be picked for the rest of the chapter.
TEST_F(GameChaptersTwo, ABabyHeldWhenTheBabiesAreTakenAwayLeavesTheHand) {
    PastTheIntro();
    Play("goto ClownBabyGirl\npress Jump\nwait 1\nexpect hand ClownBabyGirl\n");
    manager().ValidateMilestone(0, 0);
    Seconds(6.1);
    EXPECT_FALSE(manager().clownBabyGirl->gameObject().activeSelf());
    EXPECT_FALSE(hand().hand().isHoldingBaby());
    EXPECT_FALSE(hand().hand().handlingAnItem());
    EXPECT_FALSE(hand().hand().lastHandledItem());
}

struct HeldCase {
    const char* name;
    std::string take;  // console lines
    int group;
    int stone;
    int step;
    const char* held;  // the object held when the row runs
    bool destroyed;
};

// The dog takes only the steak; the bat (held at the throw, or at cut scene three) falls by its own drop and
// is there to be picked again.
TEST_F(GameChaptersTwo, OnlyTheSteakIsThrownAnythingElseHeldFallsFromTheHand) {
    const std::vector<HeldCase> kCases = {
        {"the steak at the throw", "goto Steak\npress Jump\nwait 0.3\n", 2, 0, 6, "Steak", true},
        {"the bat at the throw", "goto BaseballBat\npress Jump\nwait 0.3\n", 2, 0, 6, "BaseballBat", false},
        {"the bat at cut scene three", "goto BaseballBat\npress Jump\nwait 0.3\n", 4, 0, 8, "BaseballBat",
         false},
        {"nothing at the throw", "", 2, 0, 6, "", false},
    };
    PastTheIntro();
    for (const HeldCase& c : kCases) {
        SCOPED_TRACE(c.name);
        manager().levelStepCount = 1;
        Play(c.take);
        manager().levelStepCount = c.step;
        const std::size_t sent = Milestones().size();
        manager().ValidateMilestone(c.group, c.stone);
        Frames(1);
        EXPECT_EQ(Milestones().size(), sent + 1);
        EXPECT_FALSE(hand().hand().handlingAnItem());
        EXPECT_FALSE(hand().hand().lastHandledItem());
        if (*c.held) {
            GameObject* held = Find(c.held);
            EXPECT_EQ(held == nullptr, c.destroyed);
            if (held) {
                EXPECT_NE(held->transform().parent(), hand().milkBottlePos.get()) << "left in the hand";
            }
        }
        Seconds(6.1);
    }
}

struct LyingCase {
    const char* name;
    std::string before;  // where the player put her before
};

// (6, 0) lays the clown baby girl on the big bed, wherever the player put her before: a pose in the bed's
// space taken under another parent would put her anywhere (in the hand, in the baby bed).
TEST_F(GameChaptersTwo, TheClownGirlLiesOnTheBigBedWhereverSheWasAndHerFollowerRests) {
    const std::vector<LyingCase> kCases = {
        {"on the bed", ""},
        {"in the hand", "goto ClownBabyGirl\npress Jump\nwait 1\n"},
        {"in the baby bed", "goto ClownBabyGirl\npress Jump\nwait 1\ngoto BabyBed\npress Jump\nwait 0.5\n"},
    };
    for (const LyingCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine().LoadSceneNow(scenes::kChapterTwoScene.buildIndex).ok());
        Frames(1);
        PastTheIntro();
        Play(c.before);
        manager().levelStepCount = 12;
        manager().ValidateMilestone(6, 0);
        Frames(1);
        game::BabyController& girl = *manager().clownBabyGirl;
        EXPECT_EQ(girl.transform().parent(), manager().babiesOnBedParentTR.get());
        EXPECT_NEAR(girl.transform().localPosition().x, -2.94f, 1e-4);
        EXPECT_NEAR(girl.transform().localPosition().y, 3.0f, 1e-4);
        EXPECT_NEAR(girl.transform().localPosition().z, 0.5f, 1e-4);
        EXPECT_FLOAT_EQ(girl.additionalRig->weight(), 0);
        EXPECT_FALSE(hand().hand().isHoldingBaby());
        EXPECT_FALSE(Object("BabyBed").GetComponent<game::BabyBedManaging>()->isBabyOnBed);
    }
}

// The blue baby girl seated by the chain leaves the baby bed the player put her in, which takes a baby again.
TEST_F(GameChaptersTwo, TheBlueGirlSeatedByTheChainFreesTheBabyBedSheWasIn) {
    PastTheIntro();
    Play("goto BlueBabyGirl\npress Jump\nwait 1\ngoto BabyBed\npress Jump\nwait 0.5\n");
    auto& bed = *Object("BabyBed").GetComponent<game::BabyBedManaging>();
    ASSERT_TRUE(bed.isBabyOnBed);
    manager().levelStepCount = 11;
    manager().ValidateMilestone(5, 2);
    Seconds(0.5);
    EXPECT_FALSE(bed.isBabyOnBed);
    EXPECT_FALSE(manager().blueBabyGirl->isPutOnBabyBed);
    EXPECT_TRUE(manager().blueBabyGirl->isPutOnChair);
    EXPECT_TRUE(manager().blueBabyGirl->isHungry);
}

// ---- the tigers in the fridge ----

TEST_F(GameChaptersTwo, TheFridgeLetsTheTigersOutAtTheirStepEachTimeItOpens) {
    PastTheIntro();
    auto& fridge = *Object("Fridge").GetComponent<game::TlajaManaging>();
    engine::ParticleSystem& burst =
        *Object("SurpriseTiger_0_Model").GetComponent<game::MonsterManaging>()->deathVFXs[0];
    manager().levelStepCount = 11;
    fridge.OpenTheFrigo();
    Seconds(1);
    EXPECT_FALSE(Object("SurpriseTiger_0").activeSelf()) << "not at step 11";
    fridge.CloseTheFrigo();
    Seconds(1);
    manager().levelStepCount = 12;
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        fridge.OpenTheFrigo();
        EXPECT_TRUE(Object("SurpriseTiger_0").activeSelf());
        EXPECT_TRUE(Object("SurpriseTiger_1").activeSelf());
        EXPECT_TRUE(burst.isPlaying());
        burst.Stop();
        Seconds(1);
        fridge.CloseTheFrigo();
        Seconds(1);
    }
}

// Sprung from the fridge, a tiger turns to horror, moves, and bursts 12 s after it came out, also in the
// hand.
TEST_F(GameChaptersTwo, ASurpriseTigerIsCarriedAndBurstsInTheHand) {
    PastTheIntro();
    manager().levelStepCount = 12;
    Object("Fridge").GetComponent<game::TlajaManaging>()->OpenTheFrigo();
    auto* tiger = Object("SurpriseTiger_0_Model").GetComponent<game::MonsterManaging>();
    Seconds(1.1);
    EXPECT_TRUE(tiger->isInHorrorMode);
    Play("goto SurpriseTiger_0\npress Jump\nwait 0.3\nexpect hand littleMonster\n");
    Seconds(12.5);
    EXPECT_EQ(Find("SurpriseTiger_0_Model"), nullptr);
    EXPECT_FALSE(hand().hand().handlingAnItem());
    EXPECT_EQ(hand().monsterPos->childCount(), 0);
}

// ---- the game over ----

// One catch in chapter two: "Left Trials: 2" for 3 s, then "Left Trials: 0" for 1 s, then the scene again
// from its start.
TEST_F(GameChaptersTwo, ACatchShowsTheTrialsLeftThenReloadsTheChapter) {
    PastTheIntro();
    manager().levelStepCount = 5;
    game::PlayerController& player = *game::PlayerController::instance;
    player.TriggerGameOver();
    Frames(1);
    EXPECT_TRUE(player.gameOverPanel->activeSelf());
    EXPECT_EQ(player.leftTrialsTxt->text(), "Left Trials: 2");
    Seconds(3);
    EXPECT_EQ(player.leftTrialsTxt->text(), "Left Trials: 0");
    Seconds(1.1);
    EXPECT_EQ(engine().activeScene().buildIndex(), scenes::kChapterTwoScene.buildIndex);
    EXPECT_EQ(manager().levelStepCount, 1);
    EXPECT_EQ(game::PlayerController::instance->leftTrials, 3);
    EXPECT_EQ(EventsNamed("Level Start").size(), 1u) << "the reloaded chapter's intro is still running";
}

// ---- out-of-order uses ----

struct OutOfOrderCase {
    const char* name;
    int step;
    std::string setUp;  // console lines that take the item, at a step where its report is not taken
    std::string use;
    std::string keeps;
};

// Each item used before its step: refused, the item stays in the hand, no event, no line changed.
TEST_F(GameChaptersTwo, EachItemUsedBeforeItsStepIsRefusedWithoutSideEffects) {
    const std::vector<OutOfOrderCase> kCases = {
        {"medicine into the steak", 3,
         "goto Steak\ngoto BedroomDrawer_1\npress Jump\nwait 0.5\ngoto MedicineBox\npress Jump\nwait 0.3\n",
         "goto Steak\npress Jump\n", "expect hand medecineBox\n"},
        {"bottle for the hungry girl", 11, "goto MilkBottle\npress Jump\nwait 0.3\n",
         "goto BlueBabyGirl\npress Jump\n", "expect hand milkBottle\n"},
        {"bear on the big bed", 9, "goto BearToy\npress Jump\nwait 0.3\n", "goto Headboard\npress Jump\n",
         "expect hand bearToy\n"},
    };
    PastTheIntro();
    for (const OutOfOrderCase& c : kCases) {
        SCOPED_TRACE(c.name);
        manager().levelStepCount = 1;
        Play(c.setUp);
        manager().levelStepCount = c.step;
        manager().blueBabyGirl->isHungry = true;
        const std::string before = ObjectivesNow();
        Play(c.use + c.keeps);
        EXPECT_EQ(manager().levelStepCount, c.step);
        EXPECT_EQ(ObjectivesNow(), before);
        EXPECT_TRUE(Milestones().empty());
        EXPECT_TRUE(manager().blueBabyGirl->isHungry);
        if (hand().hand().handlingAnItem()) hand().DropHeldObject();
        Seconds(1);
    }
}

// The steak spot used before the steak is ready keeps the steak in the hand and stays usable for its step.
TEST_F(GameChaptersTwo, TheSteakSpotUsedEarlyKeepsTheSteakAndStillTakesTheThrowAtItsStep) {
    PastTheIntro();
    Play("goto Steak\npress Jump\nwait 0.3\n");
    auto& spot = *Object("SteakForDogSpot").GetComponent<game::SpecialScriptTrigger>();
    manager().levelStepCount = 3;
    spot.TriggerDesiredFunction();
    Play("expect hand meatSteack\n");
    EXPECT_TRUE(Milestones().empty());
    EXPECT_NE(Object("SteakForDogSpot").layer, game::Layers::interactable) << "out of reach until step 6";
    manager().levelStepCount = 5;
    manager().ValidateMilestone(1, 3);
    EXPECT_EQ(Object("SteakForDogSpot").layer, game::Layers::interactable);
    Play("goto SteakForDogSpot\npress Jump\nexpect hand \"\"\n");
    EXPECT_EQ(Milestones().back().second, Value(2, 0));
}

}  // namespace
}  // namespace chapter_tests
