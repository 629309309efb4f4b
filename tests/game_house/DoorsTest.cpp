/*
 * Opens and closes the house door, the fridge and the drawer, and checks where they come to rest,
 * which sounds they play and what they report to the chapter. A call changes the open or closed
 * state and plays the sound at once, while the turn itself takes up to half a second of frames, so
 * the tests wait 0.5 s before they read an angle. A call that asks for the state already held does
 * nothing. The tests with several rounds empty the report log between steps, so that a check sees
 * the latest use alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/presentation/TweenSystem.h"
#include "game/house/DoorManaging.h"
#include "game/house/DrawerManaging.h"
#include "game/house/TlajaManaging.h"
#include "tests/support/HouseScene.h"

namespace house_tests {
namespace {

using engine::GameObject;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The y angle in (-180, 180], so that "closed" reads 0 whichever way the angle was normalised.
float Yaw(const engine::Transform& t) {
    const float y = t.localEulerAngles().y;
    // Euler angles may come back as 0 to 360: 240 becomes -120, the pose of a door that opens the
    // other way, and 359.9999 becomes almost 0 instead of failing a check for closed.
    return y > 180 ? y - 360 : y;
}

class Doors : public HouseTest {
protected:
    game::DoorManaging& Door(bool checkProgress = true) {
        auto& door = GameObject::Create("Door").AddComponent<game::DoorManaging>();
        door.gameObject().layer = 8;
        door.CheckProgress = checkProgress;
        return door;
    }
    game::TlajaManaging& Fridge() {
        auto& fridge = GameObject::Create("Fridge").AddComponent<game::TlajaManaging>();
        // The fridge turns this child and not its own transform, so the tests read the angle from
        // doorTR.
        fridge.doorTR = GameObject::Create("FridgeDoor", &fridge.transform()).transform();
        return fridge;
    }
};

TEST_F(Doors, EachUseSendsTheChaptersPairsInOrderPlaysItsSoundAndTurnsTheDoor) {
    struct Case {
        int chapter;
        Reports onOpen;  // the same pairs again on the close
    };
    // A report holds the chapter, the pair and the step at which it was sent. The step stays 1
    // through a whole row because no pair is accepted here; the test with accepts shows it moving.
    const Case cases[] = {
        {0, {}},
        {1, {{1, 1, 0, 1}, {1, 2, 0, 1}, {1, 3, 0, 1}, {1, 6, 0, 1}}},
        {2, {{2, 6, 3, 1}}},
        {3, {{3, 6, 0, 1}, {3, 6, 2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        RunChapter(c.chapter);
        reports.clear();
        engine::AudioLog::Clear();
        auto& door = Door();
        door.OpenTheDoor();
        door.OpenTheDoor();  // already open: nothing is played or sent
        EXPECT_EQ(reports, c.onOpen);
        EXPECT_EQ(Played("DoorOPEN"), 1);
        Seconds(0.5);
        EXPECT_NEAR(Yaw(door.transform()), 90, 1e-3);
        reports.clear();
        door.CloseThedoor();
        door.CloseThedoor();
        EXPECT_EQ(reports, c.onOpen);
        EXPECT_EQ(Played("DoorCLOSE"), 1);
        Seconds(0.5);
        EXPECT_NEAR(Yaw(door.transform()), 0, 1e-3);
        engine::Destroy(door.gameObject());
        Frames(1);
    }
}

TEST_F(Doors, ADoorThatDoesNotReportSendsNothingAndTurnsByItsOwnValue) {
    RunChapter(1);
    auto& door = Door(false);
    door.valueToAdd = -120;
    door.OpenTheDoor();
    Seconds(0.5);
    EXPECT_NEAR(Yaw(door.transform()), -120, 1e-3);
    door.CloseThedoor();
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(Doors, EachPairIsJudgedAtTheStepThePreviousLeft) {
    RunChapter(3, 10);
    // On opening, the first pair is accepted and moves the step from 10 to 11, so the second is
    // sent at 11 and refused. On closing, the first is refused at 12, the second is therefore sent
    // at 12 as well, and its acceptance moves the step to 13.
    three->accepts = {6, 0};
    auto& door = Door();
    door.OpenTheDoor();
    EXPECT_THAT(reports, ElementsAre(Report{3, 6, 0, 10}, Report{3, 6, 2, 11}));
    EXPECT_EQ(three->levelStepCount, 11);
    reports.clear();
    three->levelStepCount = 12;
    three->accepts = {6, 2};
    door.CloseThedoor();
    EXPECT_THAT(reports, ElementsAre(Report{3, 6, 0, 12}, Report{3, 6, 2, 12}));
    EXPECT_EQ(three->levelStepCount, 13);
}

TEST_F(Doors, AnOpenedDoorKeepsTheInteractableLayerOnlyIfCloseableAndAClosingNeverChangesIt) {
    struct Case {
        bool closeable;
        int openLayer;
    };
    // A closeable door stays on layer 8. One that isn't goes to layer 1 when opened and stays
    // there through a close and a second opening, so closing it doesn't make it interactable
    // again.
    for (const Case c : {Case{true, 8}, Case{false, 1}}) {
        SCOPED_TRACE(c.closeable);
        auto& door = Door(false);
        door.isCloseable = c.closeable;
        door.OpenTheDoor();
        EXPECT_EQ(door.gameObject().layer, c.openLayer);
        door.CloseThedoor();  // a script closes a door the player could not
        EXPECT_EQ(door.gameObject().layer, c.openLayer);
        door.OpenTheDoor();
        EXPECT_EQ(door.gameObject().layer, c.openLayer);
    }
}

// A use while the door still turns goes on from where the turn was heading: the door never ends past its
// closed or open pose.
TEST_F(Doors, ReversingADoorOrTheFridgeHalfWayLandsItOnItsPose) {
    auto& door = Door(false);
    auto& fridge = Fridge();
    door.OpenTheDoor();
    fridge.OpenTheFrigo();
    // Half of the 0.5 s turn. A close that took 90 off the angle it found, say 45, would end at
    // -45; landing on 0 shows that the target is counted from the pose the turn was heading for.
    Seconds(0.25);
    ASSERT_GT(Yaw(door.transform()), 10);
    door.CloseThedoor();
    fridge.CloseTheFrigo();
    Seconds(0.5);
    EXPECT_NEAR(Yaw(door.transform()), 0, 1e-3);
    EXPECT_NEAR(Yaw(*fridge.doorTR), 0, 1e-3);
    EXPECT_FALSE(engine::TweenSystem::IsTweening(door.transform()));

    // Open, close and open again within one turn: open.
    door.OpenTheDoor();
    fridge.OpenTheFrigo();
    Seconds(0.1);
    door.CloseThedoor();
    fridge.CloseTheFrigo();
    Seconds(0.1);
    door.OpenTheDoor();
    fridge.OpenTheFrigo();
    Seconds(0.5);
    EXPECT_NEAR(Yaw(door.transform()), 90, 1e-3);
    EXPECT_NEAR(Yaw(*fridge.doorTR), 90, 1e-3);
}

TEST_F(Doors, TheFridgeTurnsItsDoorWithItsSoundAndOnlyWhileInteractable) {
    auto& fridge = Fridge();
    fridge.doorOpenAngle = 100;
    // The flag holds back opening and closing alike: a refused call leaves both isOpened and the
    // sound count as they were.
    fridge.isInteractable = false;
    fridge.OpenTheFrigo();
    EXPECT_FALSE(fridge.isOpened);
    EXPECT_EQ(Played("PickingItem"), 0);
    fridge.isInteractable = true;
    fridge.OpenTheFrigo();
    fridge.OpenTheFrigo();
    EXPECT_TRUE(fridge.isOpened);
    EXPECT_EQ(Played("PickingItem"), 1);
    Seconds(0.5);
    EXPECT_NEAR(Yaw(*fridge.doorTR), 100, 1e-3);
    fridge.isInteractable = false;
    fridge.CloseTheFrigo();
    EXPECT_TRUE(fridge.isOpened);
    fridge.isInteractable = true;
    fridge.CloseTheFrigo();
    EXPECT_FALSE(fridge.isOpened);
    EXPECT_EQ(Played("PickingItem"), 2);
    Seconds(0.5);
    EXPECT_NEAR(Yaw(*fridge.doorTR), 0, 1e-3);
    Seconds(120);  // no timer without autoClose
    EXPECT_NEAR(Yaw(*fridge.doorTR), 0, 1e-3);
}

TEST_F(Doors, TheFridgeClosesItselfSilentlyTheDelayAfterItsLatestOpening) {
    auto& fridge = Fridge();
    fridge.autoClose = true;
    fridge.OpenTheFrigo();
    Seconds(89.9);
    EXPECT_TRUE(fridge.isOpened);
    Seconds(0.1);
    EXPECT_FALSE(fridge.isOpened);
    Seconds(0.5);
    EXPECT_NEAR(Yaw(*fridge.doorTR), 0, 1e-3);
    EXPECT_EQ(Played("PickingItem"), 1);

    // Closed at 30 s and opened again at 60 s: the first opening's timer is gone with its close.
    fridge.autoCloseDelay = 90;
    fridge.OpenTheFrigo();
    Seconds(30);
    fridge.CloseTheFrigo();
    Seconds(30);
    fridge.OpenTheFrigo();
    // Now 105 s after the first opening, whose timer would have run out at 90 s. The second
    // opening was at 60 s, so its own timer closes the door at 60 + 90 = 150 s.
    Seconds(45);
    EXPECT_TRUE(fridge.isOpened) << "closed by the timer of an earlier opening";
    Seconds(45);
    EXPECT_FALSE(fridge.isOpened);

    // A fridge the player may not touch is still closed by its timer.
    fridge.autoCloseDelay = 5;
    fridge.OpenTheFrigo();
    // Cleared after the opening, since OpenTheFrigo would be refused without it. The timer's close
    // doesn't ask for the flag.
    fridge.isInteractable = false;
    Seconds(5);
    EXPECT_FALSE(fridge.isOpened);
}

TEST_F(Doors, ADrawerMovesAndTurnsBetweenItsTwoPosesWithItsSound) {
    auto& drawer = GameObject::Create("Drawer").AddComponent<game::DrawerManaging>();
    EXPECT_EQ(drawer.ObjectName, "Drawer");
    auto& body = GameObject::Create("Body", &drawer.transform());
    drawer.moveTargetTR = body.transform();
    drawer.ClosedPosition = Vector3(0, 0.5f, 0);
    drawer.OpenedPosition = Vector3(0, 0.5f, 0.4f);
    drawer.ClosedEulersRotation = Vector3(0, 0, 0);
    drawer.OpenedEulersRotation = Vector3(0, -75, 0);
    drawer.CloseTheDrawer();  // already closed
    EXPECT_EQ(Played("PickingItem"), 0);
    drawer.OpenTheDrawer();
    drawer.OpenTheDrawer();
    // The flag changes with the call and not when the drawer lands, which is why a repeated call
    // during the movement is ignored.
    EXPECT_FALSE(drawer.isClosed);
    EXPECT_EQ(Played("PickingItem"), 1);
    Seconds(0.5);
    EXPECT_NEAR(body.transform().localPosition().z, 0.4f, 1e-4);
    EXPECT_NEAR(Yaw(body.transform()), -75, 1e-3);
    drawer.CloseTheDrawer();
    Seconds(0.25);
    drawer.OpenTheDrawer();  // reversed half-way: the poses are fixed, so it still lands on one
    Seconds(0.5);
    EXPECT_NEAR(body.transform().localPosition().z, 0.4f, 1e-4);
    EXPECT_NEAR(Yaw(body.transform()), -75, 1e-3);
    drawer.CloseTheDrawer();
    drawer.CloseTheDrawer();  // already closing: no second sound
    Seconds(0.5);
    EXPECT_TRUE(drawer.isClosed);
    EXPECT_NEAR(body.transform().localPosition().y, 0.5f, 1e-4);
    EXPECT_NEAR(body.transform().localPosition().z, 0, 1e-4);
    EXPECT_NEAR(Yaw(body.transform()), 0, 1e-3);
    // Two openings and two closings took effect, one sound each. The first close and the two
    // repeated calls added none.
    EXPECT_EQ(Played("PickingItem"), 4);
    EXPECT_THAT(reports, IsEmpty());
}

}  // namespace
}  // namespace house_tests
