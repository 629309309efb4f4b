/*
 * Builds house objects by hand, calls their public methods, lets simulated time pass with Seconds
 * or Frames, and checks the resulting transforms, layers, lights, sounds and reports. Where
 * progress matters, a recording manager is put into the static instance of a chapter manager
 * before the object acts, so reports end up as strings that can be compared. Which chapter a door
 * or a phone reports to follows the shared player's levelNumber, so tests set that first. Sounds
 * are counted over the whole audio log, so an expected count is a total for everything the test
 * has done so far.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioCatalogue.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Light.h"
#include "engine/presentation/MeshRenderer.h"
#include "game/chapters/InvisibleShield.h"
#include "game/chapters/SceneOneManager.h"
#include "game/chapters/SceneThreeManager.h"
#include "game/chapters/SceneTwoManager.h"
#include "game/creatures/MonsterManaging.h"
#include "game/house/CardSliderManaging.h"
#include "game/house/DoorManaging.h"
#include "game/house/DrawerManaging.h"
#include "game/house/LightSwitcherManaging.h"
#include "game/house/LightValueSaver.h"
#include "game/house/PhoneManaging.h"
#include "game/house/SecretPCManager.h"
#include "game/house/SmartHomeManaging.h"
#include "game/house/TlajaManaging.h"
#include "tests/game_chapters/ChapterScene.h"

namespace chapter_tests {
namespace {

using engine::GameObject;
using engine::Vector3;

// Records every report it gets and accepts whatever matches the counter as a plain +1 row.
template <class Base>
class RecordingChapter : public Base {
    NV_COMPONENT(RecordingChapter, Base)
public:
    // Replaces the chapter's own progress rules, so a report can change nothing but this list and
    // the counter. The step is written down before any increment: with the counter at 10, an
    // accepted 6,0 is stored as "6,0@10" and leaves 11 for the next report.
    void ValidateMilestone(int g, int s) override {
        reports.push_back(std::to_string(g) + "," + std::to_string(s) + "@" +
                          std::to_string(this->levelStepCount));
        // Base is a template parameter, so this-> is needed for the compiler to look the inherited
        // counter up in it.
        if (accept.first == g && accept.second == s) ++this->levelStepCount;
    }
    std::vector<std::string> reports;
    // No pair sent in these tests is negative, so by default nothing is accepted and every report
    // shows the starting step, 1.
    std::pair<int, int> accept{-1, -1};
};

class GameChaptersHouse : public ChapterTest {
protected:
    // The sounds shared by several tests are registered before any object can play them; a test
    // that needs another one registers it itself. The player exists from the start so that a test
    // can pick the chapter before it acts.
    GameChaptersHouse() {
        for (const char* item : {"DoorOPEN", "DoorCLOSE", "PickingItem"})
            engine::AudioCatalogue::Register(item, 1);
        player = MakePlayer();
    }
    // Counts Play entries alone, so other events logged for the same item don't add to it. The
    // comparison gives a bool, which adds 0 or 1.
    static int Played(const std::string& item) {
        int n = 0;
        for (const auto& e : engine::AudioLog::Entries())
            n += e.item == item && e.event == engine::AudioEvent::Play;
        return n;
    }
    engine::Ref<game::PlayerController> player;
};

TEST_F(GameChaptersHouse, DoorTurnsByItsValueAndReportsItsChaptersPairsInOrder) {
    // Chapter 0 stands for a player in none of the three chapters: the door still turns and sounds
    // but reports nothing. Nothing is accepted in this table, so each pair carries step 1.
    struct Case {
        int chapter;
        std::vector<std::string> onOpen;
    };
    const Case cases[] = {
        {0, {}},
        {1, {"1,0@1", "2,0@1", "3,0@1", "6,0@1"}},
        {2, {"6,3@1"}},
        {3, {"6,0@1", "6,2@1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        player->levelNumber = c.chapter;
        // All three managers are present in every case, so a report sent to the wrong chapter
        // would turn up in the merged list.
        auto& one = GameObject::Create("One").AddComponent<RecordingChapter<game::SceneOneManager>>();
        auto& two = GameObject::Create("Two").AddComponent<RecordingChapter<game::SceneTwoManager>>();
        auto& three = GameObject::Create("Three").AddComponent<RecordingChapter<game::SceneThreeManager>>();
        game::SceneOneManager::instance = one;
        game::SceneTwoManager::instance = two;
        game::SceneThreeManager::instance = three;
        auto& door = GameObject::Create("Door").AddComponent<game::DoorManaging>();
        door.CheckProgress = true;
        door.OpenTheDoor();
        door.OpenTheDoor();  // idempotent: nothing more is sent or played
        Seconds(0.5);
        EXPECT_NEAR(door.transform().localEulerAngles().y, 90, 1e-3);
        // The lists are joined before the door closes, so the comparison covers the opening alone.
        std::vector<std::string> reports;
        for (auto* m : {&one.reports, &two.reports, &three.reports})
            reports.insert(reports.end(), m->begin(), m->end());
        EXPECT_EQ(reports, c.onOpen);
        door.CloseThedoor();
        Seconds(0.5);
        EXPECT_NEAR(door.transform().localEulerAngles().y, 0, 1e-3);
        for (auto* o : {&one.gameObject(), &two.gameObject(), &three.gameObject(), &door.gameObject()})
            engine::Destroy(*o);
        Frames(1);
    }
    // Four cases with two calls to open each give 4 sounds, not 8, which shows that the repeated
    // call is silent.
    EXPECT_EQ(Played("DoorOPEN"), 4);
    EXPECT_EQ(Played("DoorCLOSE"), 4);
}

TEST_F(GameChaptersHouse, DoorPairsAreEachJudgedAgainstTheStepThePreviousLeft) {
    player->levelNumber = 3;
    auto& three = GameObject::Create("Three").AddComponent<RecordingChapter<game::SceneThreeManager>>();
    game::SceneThreeManager::instance = three;
    three.levelStepCount = 10;
    three.accept = {6, 0};
    auto& door = GameObject::Create("Door").AddComponent<game::DoorManaging>();
    door.CheckProgress = true;
    door.OpenTheDoor();
    // The door sends its pairs one after the other: 6,0 is accepted at step 10 and moves the
    // counter on, so 6,2 is already judged at 11.
    EXPECT_EQ(three.reports, (std::vector<std::string>{"6,0@10", "6,2@11"}));
}

TEST_F(GameChaptersHouse, OpenedDoorLeavesTheRayUnlessCloseableAndAScriptedCloseKeepsTheLayer) {
    auto& fixed = GameObject::Create("Fixed").AddComponent<game::DoorManaging>();
    auto& swinging = GameObject::Create("Swinging").AddComponent<game::DoorManaging>();
    swinging.isCloseable = true;
    fixed.gameObject().layer = swinging.gameObject().layer = 8;
    fixed.OpenTheDoor();
    swinging.OpenTheDoor();
    EXPECT_EQ(fixed.gameObject().layer, 1);
    EXPECT_EQ(swinging.gameObject().layer, 8);
    // Closing from code does not put layer 8 back, so a door that is not closeable stays on layer
    // 1 after its first opening, even when shut.
    fixed.CloseThedoor();
    EXPECT_EQ(fixed.gameObject().layer, 1);
}

TEST_F(GameChaptersHouse, FridgeTurnsItsDoorClosesItselfAndSpringsChapterTwosTigersAtTheirStep) {
    auto& fridge = GameObject::Create("Fridge").AddComponent<game::TlajaManaging>();
    fridge.doorTR = GameObject::Create("FridgeDoor", &fridge.transform()).transform();
    fridge.autoClose = true;
    fridge.OpenTheFrigo();
    Seconds(0.5);
    EXPECT_TRUE(fridge.isOpened);
    EXPECT_NEAR(fridge.doorTR->localEulerAngles().y, 90, 1e-3);
    // The flag blocks the direct call but not the automatic close, which has happened by 90.5
    // seconds after the opening.
    fridge.isInteractable = false;
    fridge.CloseTheFrigo();  // the player cannot, the timer can
    EXPECT_TRUE(fridge.isOpened);
    Seconds(90);
    EXPECT_FALSE(fridge.isOpened);
    Seconds(0.5);
    EXPECT_NEAR(fridge.doorTR->localEulerAngles().y, 0, 1e-3);
    EXPECT_EQ(Played("PickingItem"), 1);  // the timer closes silently
}

TEST_F(GameChaptersHouse, DrawerMovesBetweenItsTwoPoses) {
    auto& drawer = GameObject::Create("Drawer").AddComponent<game::DrawerManaging>();
    // The part that moves is a child, so the poses are local to the drawer and its own object can
    // stay where it is.
    drawer.moveTargetTR = GameObject::Create("Body", &drawer.transform()).transform();
    drawer.OpenedPosition = Vector3(0, 0, 0.4f);
    drawer.OpenedEulersRotation = Vector3(0, 30, 0);
    drawer.OpenTheDrawer();
    Seconds(0.5);
    EXPECT_NEAR(drawer.moveTargetTR->localPosition().z, 0.4f, 1e-4);
    EXPECT_NEAR(drawer.moveTargetTR->localEulerAngles().y, 30, 1e-3);
    drawer.CloseTheDrawer();
    drawer.CloseTheDrawer();
    Seconds(0.5);
    EXPECT_TRUE(drawer.isClosed);
    EXPECT_NEAR(drawer.moveTargetTR->localPosition().z, 0, 1e-4);
    // One sound for opening and one for the first close; closing a closed drawer adds none.
    EXPECT_EQ(Played("PickingItem"), 2);
}

TEST_F(GameChaptersHouse, AnsweredPhoneStopsRingingAndReportsBothCallsInChapterOneOnly) {
    auto& object = GameObject::Create("Phone");
    auto& speaker = object.AddComponent<engine::AudioSource>();
    object.AddComponent<engine::Animator>();
    auto& phone = object.AddComponent<game::PhoneManaging>();
    auto& one = GameObject::Create("One").AddComponent<RecordingChapter<game::SceneOneManager>>();
    game::SceneOneManager::instance = one;
    Frames(1);
    phone.ControlPhoneRing(true);
    EXPECT_TRUE(phone.isRinging);
    EXPECT_TRUE(speaker.loop);
    EXPECT_TRUE(object.GetComponent<engine::Animator>()->GetBool("RingPhone"));
    // Chapter one's recorder is in place during this call too, so its empty list shows that the
    // phone held the reports back, not that nobody was listening.
    player->levelNumber = 2;
    phone.AnswerThePhoneCall();
    EXPECT_TRUE(one.reports.empty());
    player->levelNumber = 1;
    phone.AnswerThePhoneCall();
    EXPECT_FALSE(phone.isRinging);
    EXPECT_FALSE(speaker.loop);
    // Both pairs go out on a single answer, whatever the step; it is left to the manager to decide
    // which one counts.
    EXPECT_EQ(one.reports, (std::vector<std::string>{"0,0@1", "10,0@1"}));
}

TEST_F(GameChaptersHouse, SwitchAndPanelChangeTheLightsTheirOwnWay) {
    auto& lamp = GameObject::Create("Lamp").AddComponent<engine::Light>();
    lamp.intensity = 2;
    // The saver must be added after the intensity is set and get its frame before any switching,
    // because the panel later restores the value it took, here 2.
    lamp.gameObject().AddComponent<game::LightValueSaver>();
    auto& lightSwitch = GameObject::Create("Switch").AddComponent<game::LightSwitcherManaging>();
    lightSwitch.lightsControlled = {lamp};
    auto& panel = GameObject::Create("SmartHome").AddComponent<game::SmartHomeManaging>();
    panel.managedLights = {lamp};
    Frames(1);  // the saver takes the starting intensity

    lightSwitch.SwitchLights();
    EXPECT_FALSE(lightSwitch.lightIsON);
    EXPECT_FALSE(lamp.enabled());
    EXPECT_FLOAT_EQ(lamp.intensity, 2);  // switched off, not dimmed
    // The factor works on the intensity even while the lamp is disabled: 2 * 0.5 = 1, which is
    // still there when the lamp comes back on.
    lightSwitch.MultiplyLightByFactor(0.5f);
    EXPECT_FLOAT_EQ(lamp.intensity, 1);
    lightSwitch.SwitchLights();
    EXPECT_TRUE(lamp.enabled());

    // The panel dims to 0 and leaves the lamp enabled, the reverse of the switch, so the two can
    // act on one lamp without sharing an on/off state.
    panel.SwitchHomeLightsState();
    EXPECT_FLOAT_EQ(lamp.intensity, 0);
    EXPECT_TRUE(lamp.enabled());
    panel.SwitchHomeLightsState();
    EXPECT_FLOAT_EQ(lamp.intensity, 2);  // the starting intensity, not the one before
    // Two switch presses and two panel presses; the dimming by a factor makes no sound.
    EXPECT_EQ(Played("PickingItem"), 4);
}

}  // namespace
}  // namespace chapter_tests

namespace chapter_tests {
namespace {

TEST_F(GameChaptersHouse, CardSliderSwipesTheCardThenReportsToChapterThreeAndClosesItsDrawers) {
    player->levelNumber = 1;  // the reader does not look at the chapter
    auto& three = GameObject::Create("Three").AddComponent<RecordingChapter<game::SceneThreeManager>>();
    game::SceneThreeManager::instance = three;
    auto& slider = GameObject::Create("CardSlider").AddComponent<game::CardSliderManaging>();
    slider.gameObject().layer = 8;
    slider.colorBtns = GameObject::Create("Buttons", &slider.transform());
    auto& drawer = GameObject::Create("Drawer").AddComponent<game::DrawerManaging>();
    drawer.moveTargetTR = drawer.transform();
    // Marked open by hand, so that the reader has something to close.
    drawer.isClosed = false;
    slider.drawersToClose = {drawer};
    // A Ref turns false once its object is destroyed, which is how the end of the card is seen
    // below.
    engine::Ref<GameObject> card = GameObject::Create("SecretCard");

    slider.PlayTheCardOpenEvent(card->transform());
    EXPECT_EQ(slider.gameObject().layer, 0);
    EXPECT_EQ(card->transform().parent(), &slider.transform());
    // The report falls between 1.6 and 1.65 seconds after the swipe starts, and the card outlives
    // it, going by 1.8.
    Seconds(1.6);
    EXPECT_TRUE(three.reports.empty());
    Seconds(0.05);
    EXPECT_EQ(three.reports, (std::vector<std::string>{"1,0@1"}));
    EXPECT_TRUE(drawer.isClosed);
    EXPECT_FLOAT_EQ(slider.colorBtns->transform().localPosition().z, 0.02f);
    EXPECT_TRUE(card);
    Seconds(0.15);
    EXPECT_FALSE(card);  // gone once its slide has ended
}

TEST_F(GameChaptersHouse, BurningComputerCanNoLongerPlayItsRecordingAndKeepsBurningAfterTheFire) {
    auto& pc = GameObject::Create("SecretPC").AddComponent<game::SecretPCManager>();
    pc.computerUnitObj = GameObject::Create("Unit", &pc.transform());
    pc.SetComputerOnFire();
    EXPECT_TRUE(pc.ComputerIsBurning());
    EXPECT_TRUE(pc.cantPlayRecordingAnymore);
    pc.OnFireEndedEvent();
    EXPECT_FALSE(pc.computerUnitObj->activeSelf());
    // The flag outlasts the flames: the unit is hidden when the fire ends, yet the computer still
    // counts as burning, so don't read it as "fire visible now".
    EXPECT_TRUE(pc.ComputerIsBurning());
}

}  // namespace
}  // namespace chapter_tests

namespace chapter_tests {
namespace {

TEST_F(GameChaptersHouse, MonsterGlidesByItsHolderIntoTheHandAndCannotBeCarriedAgainOnceDropped) {
    auto& hand = GameObject::Create("monsterPos");
    auto& holder = GameObject::Create("TigerHolder");
    auto& model = GameObject::Create("Tiger", &holder.transform());
    model.AddComponent<engine::Animator>();
    auto& body = model.AddComponent<engine::Rigidbody>();
    // The component sits on the model, but picking up moves the model's parent, the holder, into
    // the hand.
    auto& monster = model.AddComponent<game::MonsterManaging>();
    monster.afterPickUpLayer = 12;

    EXPECT_TRUE(monster.PickTheMonster(hand.transform(), false));
    EXPECT_TRUE(body.isKinematic);
    EXPECT_EQ(model.layer, 12);
    Seconds(0.15);
    EXPECT_EQ(holder.transform().parent(), &hand.transform());
    EXPECT_NEAR(holder.transform().localPosition().z, 1.24f, 1e-4);
    // Euler angles read back in the range 0 to 360, so a tilt of -15 degrees shows as 345.
    EXPECT_NEAR(holder.transform().localEulerAngles().x, 345, 1e-3);

    monster.DropTheMonster();
    // Dropping detaches the model to the scene root and hands it back to physics. Its layer
    // becomes 8, neither the carried 12 nor the one it had before.
    EXPECT_EQ(model.transform().parent(), nullptr);
    EXPECT_EQ(holder.transform().parent(), &hand.transform());  // left empty in the hand
    EXPECT_FALSE(body.isKinematic);
    EXPECT_EQ(model.layer, 8);
    EXPECT_FALSE(monster.PickTheMonster(hand.transform(), false));
}

}  // namespace
}  // namespace chapter_tests

namespace chapter_tests {
namespace {

TEST_F(GameChaptersHouse, BrokenShieldHidesItsPiecesWithinASecondAndGoesAfterThree) {
    engine::AudioCatalogue::Register("GlassBreaking", 1);
    auto& shield = GameObject::Create("Shield").AddComponent<game::InvisibleShield>();
    auto& mesh = GameObject::Create("Glass", &shield.transform()).AddComponent<engine::MeshRenderer>();
    shield.meshesToDisable = {mesh};
    engine::Ref<GameObject> piece = GameObject::Create("Piece");
    shield.otherShieldsToDestroy = {piece};
    // The shield is destroyed during the test, so its end is checked through a Ref; the plain C++
    // reference would dangle.
    engine::Ref<GameObject> shieldObject = shield.gameObject();

    shield.DestroyTheShields();
    EXPECT_FALSE(mesh.enabled());
    EXPECT_EQ(Played("GlassBreaking"), 2);  // the piece's, delayed, and the shield's at once
    // Time since the break runs 0.6, 1.05, 2.95, 3.05, 4.05: the piece is hidden between the first
    // two, the shield goes between the next two, and the piece is destroyed by the last.
    Seconds(0.6);
    EXPECT_TRUE(piece->activeSelf());
    Seconds(0.45);
    EXPECT_FALSE(piece->activeSelf());
    Seconds(1.9);
    EXPECT_TRUE(shieldObject);
    Seconds(0.1);
    EXPECT_FALSE(shieldObject);
    Seconds(1);
    EXPECT_FALSE(piece);
}

}  // namespace
}  // namespace chapter_tests
