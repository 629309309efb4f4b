#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/ScriptDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioToolkit.h"
#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/PlayableDirector.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/babies/BabyController.h"
#include "game/chapters/InvisibleShield.h"
#include "game/chapters/SceneThreeManager.h"
#include "game/chapters/SecretPCManager.h"
#include "game/chapters/SecretRoomController.h"
#include "game/chapters/TheSecretDoor.h"
#include "game/house/BabyBedManaging.h"
#include "game/items/ExtinguisherManaging.h"
#include "game/items/MagicOrbManaging.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"
#include "game/shared/Layers.h"
#include "scenes/GameScenes.h"
#include "tests/game_chapters/LoadedChapter.h"
#include "tests/support/AudioPlays.h"

namespace chapter_tests {
namespace {

using engine::GameObject;
using engine::Vector3;
using game::SceneThreeManager;
using testing_support::Played;

// Chapter three's scene as the game loads it, past its intro (the player stood up from the sofa).
class GameChaptersThree : public LoadedChapterTest {
protected:
    GameChaptersThree() : LoadedChapterTest(scenes::kChapterThreeScene.buildIndex) {}

    static SceneThreeManager& manager() { return *SceneThreeManager::instance; }
    static game::InteractionManager& hand() { return *game::InteractionManager::instance; }
    static game::PlayerController& player() { return *game::PlayerController::instance; }
    game::SecretRoomController& room() {
        return *Object("TheSecretRoom").GetComponent<game::SecretRoomController>();
    }
    game::SecretPCManager& computer() { return *Object("SecretPC").GetComponent<game::SecretPCManager>(); }
    GameObject& wand() { return *manager().theMagicWand; }
    std::string ObjectivesNow() { return ObjectivesOf(manager()); }
    std::vector<Event> Milestones() { return EventsNamed("Milestones_03"); }
    void PastTheIntro() { Seconds(13.1); }
    // Into the secret room through its door, its passage over.
    void InTheRoom() {
        manager().levelStepCount = 4;
        manager().ActivateTheSecretDoor();
        Object("TheSecretEntryDoor").GetComponent<game::TheSecretDoor>()->GoToTheSecretRoom();
        Seconds(1.8);
    }
    // In the room at the step that waits for the wand, the fire out: the wand can be taken.
    void InTheRoomWithTheWandFree() {
        InTheRoom();
        wand().layer = game::Layers::interactable;
        manager().levelStepCount = 6;
    }
    // In the room at the step that waits for the wand, the computer burning and the extinguisher in the hand.
    void HoldingTheExtinguisherAtTheFire() {
        InTheRoom();
        Play("goto SecretPC\npress Jump\nwait 8.1\nexpect active FireExtinguisher\n");
        EXPECT_EQ(manager().levelStepCount, 6) << "the recording has ended";
        Play("goto FireExtinguisher\npress Jump\nwait 0.3\nexpect hand fireExtinguisher\n");
    }
};

// ---- the milestone table ----

struct RowCase {
    int group;
    int stone;
    int step;
    const char* changed;
    const char* expectText;
};

const RowCase kRows[] = {
    {0, 0, 1, "Objective_0_0", "Go out to the front of the house (Complete)"},
    {0, 1, 2, "Objective_0", "Find out what is wrong (Complete)"},
    {1, 0, 3, "Objective_1", "Break the secret picture and slide the key card (Complete)"},
    {2, 0, 4, "Objective_2", "Go into the secret room (Complete)"},
    {3, 0, 5, "Objective_3_0", "Play the recording (Complete)"},
    {3, 1, 6, "Objective_3_1", "Put out the fire and take the magic wand (Complete)"},
    {3, 2, 7, "Objective_3", "Find out the secret (Complete)"},
    {4, 0, 8, "Objective_4", "Break the neighbours' cage with the magic wand (Complete)"},
    {5, 0, 9, "Objective_5", "Heal the three babies with the magic wand (Complete)"},
    {6, 0, 10, "Objective_6_0", "Open or close the entry door (Complete)"},
    {6, 1, 11, "Objective_6_1", "Go to the computer in the gaming room (Complete)"},
    {6, 2, 12, "Objective_6", "Welcome mother home (Complete)"},
};

// Every row, in the chain's order: one step early it is dropped without a trace; at its step it is taken
// once, moves the counter on and changes its line. The mother's cut scene ends the chapter in the main
// menu, with chapter one saved.
TEST_F(GameChaptersThree, EachRowIsTakenAtItsStepOnlyAndTheChapterEndsInTheMainMenu) {
    PastTheIntro();
    for (const RowCase& row : kRows) {
        SCOPED_TRACE("(" + std::to_string(row.group) + ", " + std::to_string(row.stone) + ")");
        const std::size_t sent =
            ExpectRefusedAStepEarly(manager(), "Milestones_03", row.group, row.stone, row.step);

        manager().levelStepCount = row.step;
        manager().ValidateMilestone(row.group, row.stone);
        EXPECT_EQ(manager().levelStepCount, row.step + 1);
        EXPECT_EQ(TextOf(row.changed), row.expectText);
        ASSERT_EQ(Milestones().size(), sent + 1);
        EXPECT_EQ(Milestones().back().second, Value(row.group, row.stone));
        manager().ValidateMilestone(row.group, row.stone);
        EXPECT_EQ(Milestones().size(), sent + 1) << "taken once";
    }
    EXPECT_TRUE(player().blockPlayer) << "the mother's cut scene";
    Seconds(6.1);
    EXPECT_TRUE(Object("LevelWinPanel").activeSelf());
    EXPECT_TRUE(EventsNamed("Level Complete").empty()) << "30 s after the win panel";
    Seconds(30.1);
    EXPECT_EQ(EventsNamed("Level Complete"), (std::vector<Event>{{"Level Complete", "Level_3"}}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Last_LevelPROG"), 3);
    EXPECT_NE(engine().activeScene().buildIndex(), scenes::kChapterThreeScene.buildIndex);
}

// A door with its progress flag sends (6, 0) and (6, 2) together: only the one at the step is taken.
TEST_F(GameChaptersThree, TheDoorsPairTakesOnlyTheMilestoneAtItsStep) {
    PastTheIntro();
    manager().levelStepCount = 10;
    Play("goto HomeEntryDoor\npress Jump\nwait 1.2\n");
    EXPECT_EQ(Milestones(), (std::vector<Event>{{"Milestones_03", Value(6, 0)}}));
    EXPECT_EQ(manager().levelStepCount, 11);
    Play("goto HomeEntryDoor\npress Jump\nwait 1.2\n");
    EXPECT_EQ(Milestones().size(), 1U) << "both refused at step 11";
    manager().levelStepCount = 12;
    Play("goto HomeEntryDoor\npress Jump\n");
    EXPECT_EQ(Milestones().back(), (Event{"Milestones_03", Value(6, 2)}));
    EXPECT_EQ(manager().levelStepCount, 13);
}

// ---- the horror surprise and the picture ----

// The bear toy taken again while the surprise runs (its step waits for the end) starts nothing more.
TEST_F(GameChaptersThree, TheHorrorSurpriseRunsOnceAndHoldsThePlayerForItsLength) {
    PastTheIntro();
    manager().levelStepCount = 2;
    manager().TriggerSpecialScaryScene();
    Seconds(0.5);
    manager().TriggerSpecialScaryScene();
    Seconds(1);
    EXPECT_EQ(Played("HorrorSurprise"), 1);
    EXPECT_EQ(manager().tigersRotationCenter->childCount(), 4);
    EXPECT_TRUE(player().blockPlayer);
    EXPECT_FALSE(Object("TouchControlsRig").activeSelf());
    Seconds(13.4);
    EXPECT_FALSE(player().blockPlayer);
    EXPECT_TRUE(Object("SecretKeyCard").activeSelf());
    EXPECT_EQ(Milestones(), (std::vector<Event>{{"Milestones_03", Value(0, 1)}}));
    Seconds(15);
    EXPECT_EQ(Played("HorrorSurprise"), 1) << "no second surprise after the first";
    EXPECT_EQ(manager().levelStepCount, 3);
}

// The bear put on the big bed lies on the pillow out of reach: while the chapter still wants it picked up
// for the horror surprise (before going out and while the surprise waits), the bed refuses it and it stays
// in the hand; once the surprise is over the bed takes it, reporting nothing.
TEST_F(GameChaptersThree, TheBigBedKeepsItsHandsOffTheBearUntilTheHorrorSurprise) {
    PastTheIntro();
    Play(
        "goto BearToy\npress Jump\nwait 0.3\nexpect hand bearToy\ngoto Headboard\npress Jump\nwait 0.5\n"
        "expect hand bearToy\n");
    manager().levelStepCount = 2;
    Play(
        "goto Headboard\npress Jump\nwait 0.5\nexpect hand bearToy\ngoto BabyRoomDoor\npress Drop\nwait 1\n");
    EXPECT_EQ(manager().levelStepCount, 2);
    Play("goto BearToy\nexpect prompt \"Pick up The Bear\"\npress Jump\nexpect hand \"\"\nwait 15\n");
    ASSERT_EQ(manager().levelStepCount, 3) << "the surprise has run";
    Play(
        "goto BearToy\npress Jump\nwait 0.3\nexpect hand bearToy\ngoto Headboard\npress Jump\nwait 0.5\n"
        "expect hand \"\"\n");
    EXPECT_EQ(Object("BearToy").transform().parent(), &Object("BigBed").transform());
    EXPECT_EQ(manager().levelStepCount, 3);
}

TEST_F(GameChaptersThree, ThePictureBreaksOnceAndFreesTheCardReader) {
    PastTheIntro();
    Play("goto BaseballBat\npress Jump\nwait 0.3\nexpect hand baseballBat\n");
    manager().TriggerSpecialDoorFoundEvt(hand().hand().lastHandledItem());
    manager().TriggerSpecialDoorFoundEvt(hand().hand().lastHandledItem());
    Seconds(1);
    EXPECT_EQ(Played("littleCrack"), 1);
    EXPECT_EQ(engine().FindObject("Picture_02-SECRET"), nullptr);
    EXPECT_EQ(Object("CardSliderMachine").layer, game::Layers::interactable);
    EXPECT_EQ(hand().hand().lastHandledItemName(), "baseballBat") << "the bat stays in the hand";
}

// The card leaves the hand as it enters the reader; what the hand takes meanwhile stays in it.
TEST_F(GameChaptersThree, TheCardLeavesTheHandAtOnceAndTheReaderLeavesTheNextItemAlone) {
    PastTheIntro();
    manager().levelStepCount = 3;
    manager().secretKeyCard->SetActive(true);
    engine::Destroy(*manager().secretPicture);
    Object("CardSliderMachine").layer = game::Layers::interactable;
    Frames(1);
    Play("goto SecretKeyCard\npress Jump\nwait 0.3\ngoto CardSliderMachine\npress Jump\nexpect hand \"\"\n");
    Play("goto BaseballBat\npress Jump\nwait 0.3\nexpect hand baseballBat\nwait 1.5\n");
    EXPECT_EQ(Milestones(), (std::vector<Event>{{"Milestones_03", Value(1, 0)}}));
    EXPECT_EQ(hand().hand().lastHandledItemName(), "baseballBat");
    EXPECT_TRUE(hand().hand().handlingAnItem());
    EXPECT_TRUE(Object("TheSecretEntryDoor").activeSelf());
}

// ---- the secret room ----

TEST_F(GameChaptersThree, EnteringAndLeavingTheRoomCarryThePlayerAndBringItBackToItsPose) {
    PastTheIntro();
    const Vector3 start = player().transform().position();
    const float startYaw = player().transform().eulerAngles().y;
    manager().levelStepCount = 4;
    manager().ActivateTheSecretDoor();
    auto& entry = *Object("TheSecretEntryDoor").GetComponent<game::TheSecretDoor>();
    entry.GoToTheSecretRoom();
    Seconds(0.5);
    EXPECT_TRUE(player().blockPlayer) << "held while its controller is off";
    entry.GoToTheSecretRoom();  // during its own passage
    Seconds(1.2);
    EXPECT_TRUE(Milestones().empty()) << "sent when both tweens have ended (1.75 s)";
    Seconds(0.1);
    EXPECT_EQ(Milestones(), (std::vector<Event>{{"Milestones_03", Value(2, 0)}}));
    EXPECT_FALSE(player().blockPlayer);
    EXPECT_NEAR(player().transform().eulerAngles().y, 270, 0.5);
    EXPECT_FALSE(room().exitDoor->accessIsON) << "locked until the wand is taken";
    EXPECT_NEAR(glm::distance(manager().savedPlayerPosition, start), 0, 1e-3)
        << "the pose before the first use";

    manager().levelStepCount = 7;
    room().exitDoor->accessIsON = true;
    room().exitDoor->GoToTheSecretRoom();
    EXPECT_EQ(Milestones().back(), (Event{"Milestones_03", Value(3, 2)})) << "at once";
    EXPECT_FALSE(Object("TheSecretEntryDoor").activeSelf());
    Seconds(2.1);
    EXPECT_NEAR(glm::distance(player().transform().position(), start), 0, 0.05);
    EXPECT_NEAR(player().transform().eulerAngles().y, startYaw, 0.5);
    EXPECT_FALSE(Object("TheBlackPanel").activeSelf());
    EXPECT_FALSE(player().blockPlayer);
    EXPECT_TRUE(player().characterController->enabled());
    // The way out is taken once: its door, seen through the room's wall from the garden, offers nothing.
    EXPECT_EQ(room().exitDoor->PromptFor(hand().hand()).text(), "");
    room().exitDoor->GoToTheSecretRoom();
    EXPECT_FALSE(Object("TheBlackPanel").activeSelf());
    EXPECT_FALSE(player().blockPlayer);
}

// The entry door disappears for good: a wand put down in the room comes out in the hand.
TEST_F(GameChaptersThree, AWandLeftInTheRoomComesOutInTheHand) {
    PastTheIntro();
    InTheRoomWithTheWandFree();
    Play(
        "goto MagicWand\npress Jump\nwait 0.3\nexpect hand magicWand\npress Drop\nwait 1\nexpect hand "
        "\"\"\n");
    EXPECT_EQ(manager().levelStepCount, 7);
    room().exitDoor->GoToTheSecretRoom();
    Seconds(2.1);
    EXPECT_EQ(hand().hand().lastHandledItemName(), "magicWand");
    EXPECT_EQ(wand().transform().parent(), hand().milkBottlePos.get());
}

// The strike's way back to the held pose is a local one: a wand dropped during the strike would be carried
// to that pose read in the scene's space, the middle of the house, wherever the player dropped it.
TEST_F(GameChaptersThree, AWandDroppedDuringItsStrikeStaysWhereItFell) {
    PastTheIntro();
    InTheRoomWithTheWandFree();
    Play("goto MagicWand\npress Jump\nwait 0.3\nexpect hand magicWand\n");
    wand().GetComponent<game::MagicOrbManaging>()->SlapWithMagicOrb();
    Play("wait 0.1\npress Drop\nexpect hand \"\"\n");
    const Vector3 dropped = wand().transform().position();
    Seconds(1);
    const Vector3 lying = wand().transform().position();
    EXPECT_LT(glm::distance(Vector3(lying.x, 0, lying.z), Vector3(dropped.x, 0, dropped.z)), 0.3f)
        << "dropped at " << dropped.x << ", " << dropped.z << ", lying at " << lying.x << ", " << lying.z;
    EXPECT_EQ(wand().transform().parent(), nullptr);
}

// ---- the fire ----

TEST_F(GameChaptersThree, TheFireIsPutOutInThreeSecondsAndFreesTheWandAtOneAndAHalfMore) {
    PastTheIntro();
    HoldingTheExtinguisherAtTheFire();
    EXPECT_TRUE(computer().ComputerIsBurning());
    EXPECT_EQ(computer().gameObject().layer, game::Layers::interactable) << "found again once it burns";
    EXPECT_TRUE(room().fireVFX->isPlaying());
    Play("goto SecretPC\nexpect prompt \"Shut down Fire\"\npress Jump\n");
    EXPECT_TRUE(computer().fireIsBeingExtinguished);
    Seconds(3.05);
    EXPECT_FALSE(Object("ComputerUnit").activeSelf());
    EXPECT_FALSE(room().fireVFX->isPlaying());
    EXPECT_EQ(wand().layer, game::Layers::defaultLayer);
    Seconds(1.5);
    EXPECT_EQ(wand().layer, game::Layers::interactable);
    EXPECT_FALSE(hand().hand().handlingAnItem());
    EXPECT_FALSE(computer().fireIsBeingExtinguished);
    EXPECT_TRUE(computer().ComputerIsBurning());
    EXPECT_TRUE(LoggedErrors().empty()) << LoggedErrors();
}

// The spray's sound loops at a point of the scene, which outlives the scene: a chapter left for the main
// menu while the spray runs takes it along, or it would go on in every scene after.
TEST_F(GameChaptersThree, TheSpraysSoundEndsWithTheChapterLeftWhileItRuns) {
    PastTheIntro();
    HoldingTheExtinguisherAtTheFire();
    Play(
        "goto SecretPC\npress Jump\nwait 1\npress Pause\nclick MainMenuButton\nwait 0.1\nexpect scene "
        "MainMenu\n");
    EXPECT_FALSE(engine::AudioToolkit::IsPlaying("fireExtinguisho"));
}

// A re-pick of the extinguisher, while the fire burns or once it is out, does not light it again.
TEST_F(GameChaptersThree, TheExtinguisherSetsTheFireOnceWhateverItsPicks) {
    PastTheIntro();
    HoldingTheExtinguisherAtTheFire();
    Play("press Drop\nwait 1\ngoto FireExtinguisher\npress Jump\nwait 0.3\nexpect hand fireExtinguisher\n");
    EXPECT_EQ(Played("FireAlarm"), 1);
    room().TriggerFireEnded();
    room().TriggerWhenExtinguisherIsPickedEvt();
    EXPECT_EQ(Played("FireAlarm"), 1);
    EXPECT_FALSE(room().fireVFX->isPlaying());
}

// Before the recording has ended the fire stays: the wand would come free before the chapter asks for it.
TEST_F(GameChaptersThree, TheFireCannotBePutOutBeforeItsStep) {
    PastTheIntro();
    HoldingTheExtinguisherAtTheFire();
    manager().levelStepCount = 5;
    Play("goto SecretPC\npress Jump\nwait 5\n");
    EXPECT_FALSE(computer().fireIsBeingExtinguished);
    EXPECT_TRUE(Object("ComputerUnit").activeSelf());
    EXPECT_EQ(wand().layer, game::Layers::defaultLayer);
    EXPECT_EQ(hand().hand().lastHandledItemName(), "fireExtinguisher");
    EXPECT_EQ(Played("fireExtinguisho"), 0);
}

// ---- the wand and the shields ----

TEST_F(GameChaptersThree, TheWandsFirstPickAtItsStepUnlocksTheExitAndLaterPicksReportNothing) {
    PastTheIntro();
    InTheRoomWithTheWandFree();
    Play("goto MagicWand\npress Jump\nwait 0.3\n");
    auto& orb = *wand().GetComponent<game::MagicOrbManaging>();
    orb.CheckProgressAfterPickUp();  // a later pick's check
    EXPECT_TRUE(room().exitDoorUnlocked);
    EXPECT_TRUE(room().exitDoor->accessIsON);
    EXPECT_EQ(EventsNamed("Milestones_03").back(), (Event{"Milestones_03", Value(3, 1)}));
    EXPECT_EQ(manager().levelStepCount, 7) << "the second pick reports nothing";
    orb.SlapWithMagicOrb();
    Seconds(0.2);
    EXPECT_FALSE(orb.slappingVFX->isPlaying());
    Seconds(0.05);
    EXPECT_TRUE(orb.slappingVFX->isPlaying());
    EXPECT_TRUE(wand().GetComponent<engine::AudioSource>()->isPlaying());
}

// The cage is the milestone shield: away from step 8 it stays whole; at step 8 it breaks once, the last
// cut scene starts 0.5 s later and the wand falls; the boy, out of the cage, is there for the cut scene.
TEST_F(GameChaptersThree, TheCageBreaksOnlyAtItsStepStartsTheLastCutSceneAndKeepsTheBoy) {
    PastTheIntro();
    auto& cage = *Object("CageWithNeighbors").GetComponent<game::InvisibleShield>();
    manager().levelStepCount = 7;
    cage.DestroyTheShields();
    EXPECT_FALSE(cage.IsBroken());
    EXPECT_EQ(Played("GlassBreaking"), 0);
    manager().ValidateMilestone(3, 2);
    EXPECT_EQ(manager().clownBabyBoy->transform().parent(), nullptr) << "out of the cage";
    wand().SetActive(true);
    manager().theSecretRoom->SetActive(true);
    hand().ManualPickupDeclaration(*wand().GetComponent<game::MagicOrbManaging>());
    cage.DestroyTheShields();
    cage.DestroyTheShields();
    EXPECT_EQ(Played("GlassBreaking"), 1) << "broken once";
    Seconds(0.45);
    EXPECT_FALSE((manager().lastCutScene->state() == engine::PlayState::Playing));
    Seconds(0.1);
    EXPECT_TRUE((manager().lastCutScene->state() == engine::PlayState::Playing));
    EXPECT_FALSE(hand().hand().handlingAnItem()) << "the wand fell";
    EXPECT_TRUE(manager().clownBabyBoy->gameObject().activeInHierarchy());
    Seconds(6.1);
    EXPECT_EQ(hand().hand().lastHandledItemName(), "magicWand") << "back in the hand at the cut scene's end";
    EXPECT_EQ(manager().levelStepCount, 9);
    EXPECT_NEAR(glm::distance(manager().clownBabyBoy->transform().position(), Vector3(9.44f, 0.94f, -0.54f)),
                0, 1e-3);
    EXPECT_TRUE(manager().clownBabyBoy->isInHorror);
}

// With nothing in the hand when the delayed call comes (the wand dropped in the 0.5 s), only the cut scene.
TEST_F(GameChaptersThree, TheLastCutSceneStartsEvenWithoutTheWandInTheHand) {
    PastTheIntro();
    manager().levelStepCount = 8;
    manager().CageWithNeighbors->GetComponent<game::InvisibleShield>()->DestroyTheShields();
    Seconds(0.6);
    EXPECT_TRUE((manager().lastCutScene->state() == engine::PlayState::Playing));
    EXPECT_TRUE(LoggedErrors().empty()) << LoggedErrors();
}

// ---- the healing ----

// Each healed baby is carried and set back by its model; the third, whichever it is, sends (5, 0), and the
// wand leaves the hand a second later. Frames of a quarter second end the carrying legs and the placement
// in one frame: the placement still wins.
TEST_F(GameChaptersThree, TheThirdHealedBabySendsTheMilestoneAndEachIsSetBackByItsModel) {
    PastTheIntro();
    manager().levelStepCount = 8;
    manager().PlaceScaryBabiesBehindPlayer();
    manager().OnLastCutSceneEndEvent();
    ASSERT_EQ(manager().levelStepCount, 9);
    struct Healed {
        engine::Ref<game::BabyController> baby;
        Vector3 place;
    };
    const Healed kBabies[] = {{manager().blueBabyGirl, {-1.867f, 0.1f, 3.197f}},
                              {manager().clownBabyBoy, {-1.05f, 0.095f, 3.203f}},
                              {manager().clownBabyGirl, {1.87f, 0.535f, 0.92f}}};
    for (const Healed& h : kBabies) {
        h.baby->HealBabyWithMagicWand();
        Step(8, 0.25f);
        EXPECT_NEAR(glm::distance(h.baby->transform().position(), h.place), 0, 1e-3) << h.baby->name();
    }
    Step(2, 0.25f);
    EXPECT_EQ(manager().healedBabiesCount, 3);
    EXPECT_EQ(Milestones().back(), (Event{"Milestones_03", Value(5, 0)}));
    EXPECT_FALSE(Object("HorrorDecorations").activeSelf());
    EXPECT_FALSE(wand().activeSelf());
    EXPECT_FALSE(hand().hand().handlingAnItem());
}

// A healed baby on its way back cannot be taken (the wand dropped, the baby caught as it passes): the pick
// would end its carrying and its count with it, and the chapter would wait for the third baby for ever.
TEST_F(GameChaptersThree, AHealedBabyOnItsWayBackCannotBeTakenAndIsCounted) {
    PastTheIntro();
    manager().levelStepCount = 8;
    manager().PlaceScaryBabiesBehindPlayer();
    manager().OnLastCutSceneEndEvent();
    Play("goto ClownBabyBoy\nexpect prompt \"Heal The Baby\"\npress Jump\npress Drop\nwait 0.3\n");
    std::ostringstream out;
    app::ScriptDriver driver(engine(), out, app::MakeConsoleHooks());
    (void)driver.RunScript("goto ClownBabyBoy\npress Jump\n");
    Seconds(2);
    EXPECT_FALSE(hand().hand().isHoldingBaby()) << out.str();
    EXPECT_EQ(manager().healedBabiesCount, 1);
    EXPECT_NEAR(
        glm::distance(manager().clownBabyBoy->transform().position(), Vector3(-1.05f, 0.095f, 3.203f)), 0,
        1e-3);
}

// A horror baby laid in the baby bed and healed there is carried back to her place; the bed is free again
// for the next baby, which it would otherwise refuse for as long as she lies elsewhere.
TEST_F(GameChaptersThree, ABabyHealedOutOfTheBabyBedLeavesItFree) {
    PastTheIntro();
    manager().levelStepCount = 8;
    manager().PlaceScaryBabiesBehindPlayer();
    manager().OnLastCutSceneEndEvent();
    Play(
        "press Drop\nwait 0.5\ngoto ClownBabyGirl\npress Jump\nwait 0.6\nexpect hand ClownBabyGirl\n"
        "goto BabyBed\nexpect prompt \"Put baby in bed\"\npress Jump\nwait 0.5\nexpect hand \"\"\n");
    auto* bed = Object("BabyBed").GetComponent<game::BabyBedManaging>();
    ASSERT_TRUE(bed->isBabyOnBed);
    manager().clownBabyGirl->HealBabyWithMagicWand();
    Seconds(2);
    EXPECT_NEAR(glm::distance(manager().clownBabyGirl->transform().position(), Vector3(1.87f, 0.535f, 0.92f)),
                0, 1e-3);
    EXPECT_FALSE(bed->isBabyOnBed);
    Play(
        "goto BlueBabyGirl\npress Jump\nwait 0.6\nexpect hand BlueBabyGirl\ngoto BabyBed\n"
        "expect prompt \"Put baby in bed\"\n");
}

// The mother's end signal twice (a replayed timeline) still ends the chapter once.
TEST_F(GameChaptersThree, TheChapterEndsOnceWhateverItsEndSignals) {
    PastTheIntro();
    manager().HandleLastMotherCutSceneEndEvent();
    manager().HandleLastMotherCutSceneEndEvent();
    Seconds(30.1);
    EXPECT_EQ(EventsNamed("Level Complete").size(), 1U);
}

}  // namespace
}  // namespace chapter_tests
