// The prompt table as a table of cases: what the player looks at and what the hand holds give the use control
// with the hand icon or the crosshair, and the text. Each case starts from a text left by an earlier frame,
// so a result that clears the text and one that keeps it are told apart.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/chapters/CardSliderManaging.h"
#include "game/chapters/InvisibleShield.h"
#include "game/chapters/SecretPCManager.h"
#include "game/chapters/SpecialScriptTrigger.h"
#include "game/chapters/TheSecretDoor.h"
#include "game/creatures/MonsterManaging.h"
#include "game/house/BabyBedManaging.h"
#include "game/house/BabyChairManaging.h"
#include "game/house/BigBedManaging.h"
#include "game/house/ChangingTableManaging.h"
#include "game/house/DoorManaging.h"
#include "game/house/DrawerManaging.h"
#include "game/house/LightSwitcherManaging.h"
#include "game/house/PhoneManaging.h"
#include "game/house/SmartHomeManaging.h"
#include "game/house/SofaManaging.h"
#include "game/house/TlajaManaging.h"
#include "game/items/ColaManaging.h"
#include "game/items/MagicOrbManaging.h"
#include "game/services/NextChapterPromoterTV.h"
#include "game/shared/HandNames.h"
#include "game/shared/SpecialRemoteData.h"
#include "tests/game_player/PlayerScene.h"

namespace player_tests {
namespace {

using engine::GameObject;
namespace H = game::HandNames;

// Stands for whatever an earlier frame left in the prompt. It must differ from every text the rows
// expect, since otherwise a prompt that was left alone and one that was written again would look
// the same.
constexpr const char* kEarlierText = "text of the frame before";

// One flag covers three objects, because they change together: with `usable` true the use button
// and the hand icon are active and the crosshair is off, and with false it is the other way round.
struct Shows {
    bool usable;
    std::optional<std::string> text;  // nullopt: the earlier text stays
};
// The object can be used now, and the text names the action.
Shows Shown(std::string text) {
    return {true, std::move(text)};
}
// A refusal: the player gets the reason, such as "LOCKED", but no use button.
Shows Hidden(std::string text) {
    return {false, std::move(text)};
}
// No prompt at all. The empty string is still a value, so the test expects a cleared text here and
// does not fall back to the earlier one, as it does for nullopt.
Shows None() {
    return {false, std::string()};
}
// The use control is on while the text is not touched. Among the rows only the open door that
// can't be closed again expects this.
Shows KeepsText() {
    return {true, std::nullopt};
}

// A row holds a recipe for its target, not the target itself. The table is built before any scene
// is loaded, so `make` may run only inside the test body, once the chapter is there.
struct PromptCase {
    std::string name;
    MakeTarget make;
    Hand hand;
    Shows shows;
    // GoogleTest finds this friend by argument lookup and prints the row's name and hand when a
    // case fails, instead of dumping the bytes of the struct.
    friend void PrintTo(const PromptCase& c, std::ostream* os) {
        *os << c.name << " (" << c.hand.Describe() << ")";
    }
};

// Most rows share these two hands. They are descriptions only: nothing is held until the test
// passes one of them to `Hold`.
const Hand kEmpty = Hand::Empty();
const Hand kBaby = Hand::Baby();
// Keeps the rows short. The name should be one of the `HandNames` constants, as the prompt depends
// on which item is held.
Hand Holding(std::string_view name) {
    return Hand::Item(name);
}

// Rows that pass no setup lambda rely on the component's starting values. "DoorClosed", for
// example, holds only as long as a newly added door is neither locked nor open, so a changed
// default shows up here as a changed prompt.
std::vector<PromptCase> Cases() {
    using game::DoorManaging;
    // Rows that belong together differ in one thing where possible, either the hand or one flag,
    // so that a failing row points at the condition that decides it. Each row becomes a test of
    // its own, and a new one needs only an entry here.
    return {
        // door
        {"DoorLocked", With<DoorManaging>([](auto& d) { d.isLocked = true; }), kEmpty, Hidden("LOCKED")},
        {"DoorClosed", With<DoorManaging>(), kEmpty, Shown("Open the Door")},
        {"DoorOpenCloseable", With<DoorManaging>([](auto& d) {
             // Both flags are needed for "Close the Door". The next row sets `isOpened` alone and
             // gets an active control with an unchanged text, so `isCloseable` decides the text
             // there and not whether the control is shown.
             d.isOpened = true;
             d.isCloseable = true;
         }),
         kEmpty, Shown("Close the Door")},
        {"DoorOpenForGood", With<DoorManaging>([](auto& d) { d.isOpened = true; }), kEmpty, KeepsText()},
        {"DoorBeforeTheDrink",
         []() -> GameObject& {
             // Puts two usable components on one object. With a free hand the drink alone would
             // give "Pick the Drink", so the expected "Open the Door" proves that the door is
             // asked first.
             GameObject& t = PlayerScene::Target();
             t.AddComponent<DoorManaging>();
             t.AddComponent<game::ColaManaging>();
             return t;
         },
         kEmpty, Shown("Open the Door")},
        // next-chapter TV
        {"TvBeforeTheRemoteRecord",
         With<game::NextChapterPromoterTV>([](auto& tv) { tv.promotionIsOn = true; }), kEmpty,
         Shown("Download Chapter 4")},
        {"TvWithTheRemoteText", With<game::NextChapterPromoterTV>([](auto& tv) {
             // Without this flag the TV gives no prompt at all, as the "TvNotPromoting" row shows,
             // and the remote text would not be seen.
             tv.promotionIsOn = true;
             // The text is a static field and not part of the target. The row before this one
             // expects "Download Chapter 4", so it needs the field at its starting value when it
             // runs.
             game::SpecialRemoteData::chapterFourInteractionTxt = "Play Chapter 4";
         }),
         kEmpty, Shown("Play Chapter 4")},
        {"TvWithANullRemoteText", With<game::NextChapterPromoterTV>([](auto& tv) {
             // The promotion is on here too, so the empty text in this row comes from the null
             // record and not from a TV that is idle.
             tv.promotionIsOn = true;
             // A null text is shown as an empty prompt with the use control still on. It does not
             // bring back "Download Chapter 4", and it differs from `None()`, where the control is
             // off.
             game::SpecialRemoteData::chapterFourInteractionTxt.reset();
         }),
         kEmpty, Shown("")},
        {"TvNotPromoting", With<game::NextChapterPromoterTV>(), kEmpty, None()},
        // secret-room doors
        {"SecretDoorShut", With<game::TheSecretDoor>([](auto& d) { d.accessIsON = false; }), kEmpty, None()},
        {"SecretEntryDoor", With<game::TheSecretDoor>(), kEmpty, Shown("Go to The Secret Room")},
        {"SecretExitDoor", With<game::TheSecretDoor>([](auto& d) { d.isEntryDoor = false; }), kEmpty,
         Shown("Leave The Secret Room")},
        // phone, fridge
        {"PhoneRinging", With<game::PhoneManaging>([](auto& p) { p.isRinging = true; }), kEmpty,
         Shown("Answer the Phone")},
        {"PhoneSilent", With<game::PhoneManaging>(), kEmpty, None()},
        {"FridgeOpen", With<game::TlajaManaging>([](auto& f) { f.isOpened = true; }), kEmpty,
         Shown("Close the Fridge")},
        {"FridgeClosed", With<game::TlajaManaging>(), kEmpty, Shown("Open the Fridge")},
        // a held baby refuses these as well, each with its own wording
        {"DrinkFreeHand", Item(H::colaDrink), kEmpty, Shown("Pick the Drink")},
        {"DrinkBabyHeld", Item(H::colaDrink), kBaby, Hidden("can't pick 2 items at once")},
        {"DrinkBatHeld", Item(H::colaDrink), Holding(H::baseballBat), Hidden("can't pick 2 items at once")},
        {"BatFreeHand", Item(H::baseballBat), kEmpty, Shown("Pick Baseball Bat")},
        {"BatBabyHeld", Item(H::baseballBat), kBaby, Hidden("can't pick 2 items")},
        {"CakeFreeHand", Item(H::halloweenCake), kEmpty, Shown("Pick the Cake")},
        {"CakeMilkHeld", Item(H::halloweenCake), Holding(H::milkBottle),
         Hidden("can't pick 2 items at once")},
        {"ScrewdriverFreeHand", Item(H::screwDriver), kEmpty, Shown("Pick the Screwdriver")},
        {"ScrewdriverBabyHeld", Item(H::screwDriver), kBaby, Hidden("can't pick 2 items at once")},
        // guests' table
        {"GuestsTableEmptyHand", Named("KitchenTable_02 (1)"), kEmpty, None()},
        {"GuestsTableDrink", Named("KitchenTable_02 (1)"), Holding(H::colaDrink),
         Shown("Put Drink On Table")},
        {"GuestsTableCake", Named("KitchenTable_02 (1)"), Holding(H::halloweenCake),
         Shown("Put Cake On Table")},
        {"GuestsTableSteak", Named("KitchenTable_02 (1)"), Holding(H::meatSteack), None()},
        // surprise package
        {"SurpriseBoxFullHand", Named("Surprise Box"), Holding(H::colaDrink),
         Hidden("Throw your handled item")},
        {"SurpriseBoxBabyHeld", Named("Surprise Box"), kBaby, Hidden("Throw your handled item")},
        {"SurpriseBoxEmptyHand", Named("Surprise Box"), kEmpty, Shown("Open The Package")},
        // special triggers
        {"TriggerThree", With<game::SpecialScriptTrigger>([](auto& t) { t.triggerIndex = 3; }), kEmpty,
         Shown("Throw steak for dog")},
        {"TriggerTwo", With<game::SpecialScriptTrigger>([](auto& t) { t.triggerIndex = 2; }), kEmpty,
         Shown("Look through the window")},
        {"TriggerOne", With<game::SpecialScriptTrigger>(), kEmpty, Shown("Twist the locks to open")},
        {"TriggerOtherIndex", With<game::SpecialScriptTrigger>([](auto& t) { t.triggerIndex = 4; }), kEmpty,
         None()},
        {"TriggerUsed", With<game::SpecialScriptTrigger>([](auto& t) {
             // Index 2 gives "Look through the window" in the row "TriggerTwo". Using the same
             // index here leaves `alreadyTriggered` as the only reason for the missing prompt.
             t.triggerIndex = 2;
             t.alreadyTriggered = true;
         }),
         kEmpty, None()},
        // the baby, found above its detection collider
        {"BabyEmptyHand", Baby(), kEmpty, Shown("Pickup the Baby")},
        {"BabyAlreadyPicked", Baby([](auto& b) { b.SetIS_PICKED(true); }), kEmpty, None()},
        {"BabyHungryWithMilk", Baby([](auto& b) { b.isHungry = true; }), Holding(H::milkBottle),
         Shown("Feed the Baby")},
        {"BabyFullWithMilk", Baby(), Holding(H::milkBottle), None()},
        {"BabyFartingWithDiaper", Baby([](auto& b) { b.isFarting = true; }), Holding(H::babyDiaper),
         Shown("Change The Baby")},
        {"BabyCleanWithDiaper", Baby([](auto& b) { b.isHungry = true; }), Holding(H::babyDiaper), None()},
        {"BabyInHorrorWithWand", Baby([](auto& b) { b.isInHorror = true; }), Holding(H::magicWand),
         Shown("Heal The Baby")},
        {"BabyHungryWithCake", Baby([](auto& b) { b.isHungry = true; }), Holding(H::halloweenCake), None()},
        // chair
        {"ChairBabyHeld", With<game::BabyChairManaging>(), kBaby, Shown("Put Down the Baby")},
        {"ChairTaken", With<game::BabyChairManaging>([](auto& c) { c.chairIsFull = true; }), kBaby, None()},
        {"ChairEmptyHand", With<game::BabyChairManaging>(), kEmpty, None()},
        // smart home
        {"SmartHome", With<game::SmartHomeManaging>(), Holding(H::colaDrink),
         Shown("Switch All House Lights")},
        // bear, big bed (the bed found above the looked-at collider)
        {"BearEmptyHand", Item(H::bearToy), kEmpty, Shown("Pick up The Bear")},
        {"BearBabyHeld", Item(H::bearToy), kBaby, Hidden("Can't pick 2 items")},
        {"BigBedWithBear", Above<game::BigBedManaging>(), Holding(H::bearToy), Shown("Put Bear Toy On Bed")},
        {"BigBedEmptyHand", Above<game::BigBedManaging>(), kEmpty, None()},
        // monster, sofa, drawer
        {"MonsterEmptyHand", With<game::MonsterManaging>(), kEmpty, Shown("Pickup TigerMonster")},
        {"MonsterFullHand", With<game::MonsterManaging>(), Holding(H::colaDrink), None()},
        {"SofaEmptyHand", With<game::SofaManaging>(), kEmpty, Shown("Watch TV on Sofa")},
        {"SofaItemHeld", With<game::SofaManaging>(), Holding(H::colaDrink), Shown("Watch TV on Sofa")},
        {"SofaBabyHeld", With<game::SofaManaging>(), kBaby, None()},
        {"DrawerClosed", With<game::DrawerManaging>(), kEmpty, Shown("Open The Drawer")},
        {"DrawerOpen", With<game::DrawerManaging>([](auto& d) {
             // Drawers keep a closed flag where doors and the fridge keep an opened one, so the
             // value that stands for open is false here.
             d.isClosed = false;
             // The prompt is put together from the verb and this name: "Close The " and "Kitchen
             // Cupboard". The row above leaves the name as it is and reads "Open The Drawer".
             d.ObjectName = "Kitchen Cupboard";
         }),
         kEmpty, Shown("Close The Kitchen Cupboard")},
        // the other items, refused by any full hand
        {"MilkEmptyHand", Item(H::milkBottle), kEmpty, Shown("Pick the Milk Bottle")},
        {"MilkBabyHeld", Item(H::milkBottle), kBaby, Hidden("Can't pick 2 items")},
        {"DiaperEmptyHand", Item(H::babyDiaper), kEmpty, Shown("Pick the Diaper")},
        {"DiaperItemHeld", Item(H::babyDiaper), Holding(H::milkBottle), Hidden("Can't pick 2 items")},
        {"MedicineEmptyHand", Item(H::medecineBox), kEmpty, Shown("Pick the Medecine")},
        {"MedicineBabyHeld", Item(H::medecineBox), kBaby, Hidden("Can't pick 2 items")},
        {"CardEmptyHand", Item(H::secretCard), kEmpty, Shown("Pick the Card")},
        {"CardItemHeld", Item(H::secretCard), Holding(H::baseballBat), Hidden("Can't pick 2 items")},
        {"ExtinguisherEmptyHand", Item(H::fireExtinguisher), kEmpty, Shown("Pick the Extinguisher")},
        {"ExtinguisherItemHeld", Item(H::fireExtinguisher), Holding(H::secretCard),
         Hidden("Can't pick 2 items")},
        {"WandEmptyHand", Item(H::magicWand), kEmpty, Shown("Pick Magic Wand")},
        {"WandBabyHeld", Item(H::magicWand), kBaby, Hidden("Can't pick 2 items")},
        // changing table, little bed
        {"ChangingTableBabyHeld", With<game::ChangingTableManaging>(), kBaby, Shown("Put baby down")},
        {"ChangingTableTaken",
         With<game::ChangingTableManaging>([](auto& t) { t.changingDeskIsFull = true; }), kBaby, None()},
        {"LittleBedBabyHeld", With<game::BabyBedManaging>(), kBaby, Shown("Put baby in bed")},
        {"LittleBedTaken", With<game::BabyBedManaging>([](auto& b) { b.isBabyOnBed = true; }), kBaby, None()},
        {"LittleBedEmptyHand", With<game::BabyBedManaging>(), kEmpty, None()},
        // steak, kitchen desk
        {"SteakMedicineHeld", Item(H::meatSteack), Holding(H::medecineBox), Shown("Merge with steak")},
        {"SteakDrinkHeld", Item(H::meatSteack), Holding(H::colaDrink), Hidden("Can't pick 2 items")},
        {"SteakEmptyHand", Item(H::meatSteack), kEmpty, Shown("Pick the Steak")},
        {"DeskEmptyHand", Named("KitchenDesk ForSteak"), kEmpty, None()},
        {"DeskSteak", Named("KitchenDesk ForSteak"), Holding(H::meatSteack), Shown("Put steak on desk")},
        {"DeskMedicine", Named("KitchenDesk ForSteak"), Holding(H::medecineBox), Shown("Merge with steak")},
        {"DeskDrink", Named("KitchenDesk ForSteak"), Holding(H::colaDrink), None()},
        // light switch, secret picture, card slider
        {"LightsOn", With<game::LightSwitcherManaging>(), kEmpty, Shown("Switch OFF lights")},
        {"LightsOff", With<game::LightSwitcherManaging>([](auto& l) { l.lightIsON = false; }), kEmpty,
         Shown("Switch ON lights")},
        {"PictureWithBat", Named("Picture_02-SECRET"), Holding(H::baseballBat), Shown("Destroy the picture")},
        {"PictureWithCard", Named("Picture_02-SECRET"), Holding(H::secretCard), None()},
        {"CardSliderWithCard", With<game::CardSliderManaging>(), Holding(H::secretCard),
         Shown("Slide the Card")},
        {"CardSliderEmptyHand", With<game::CardSliderManaging>(), kEmpty, None()},
        // secret computer (its burning flag is its own; these cases leave it off)
        {"ComputerFresh", With<game::SecretPCManager>(), Holding(H::fireExtinguisher),
         Shown("Play the Recording")},
        {"ComputerPlayed", With<game::SecretPCManager>([](auto& pc) { pc.cantPlayRecordingAnymore = true; }),
         kEmpty, None()},
        {"ComputerBeingExtinguished",
         With<game::SecretPCManager>([](auto& pc) { pc.fireIsBeingExtinguished = true; }),
         Holding(H::fireExtinguisher), None()},
        // shield, anything else
        {"ShieldWithWand", With<game::InvisibleShield>(), Holding(H::magicWand), Shown("Destroy The Shield")},
        {"ShieldEmptyHand", With<game::InvisibleShield>(), kEmpty, None()},
        {"AnythingElse", []() -> GameObject& { return PlayerScene::Target("Vase"); }, Holding(H::colaDrink),
         None()},
    };
}

// `PlayerScene` is already a test fixture, so only the parameter interface is added. Deriving from
// `testing::TestWithParam` as well would bring in a second `testing::Test` base.
class GamePlayerPrompt : public PlayerScene, public testing::WithParamInterface<PromptCase> {};

// The order of the steps matters: the chapter creates the rig and its canvas, the target and the
// hand are set up in it, the old text goes in last, and then a single frame works out the prompt.
TEST_P(GamePlayerPrompt, LookedAtObjectAndHandGiveThePrompt) {
    const PromptCase& c = GetParam();
    // All rows are looked at in chapter one, also objects whose uses are tested in chapters two
    // and three, such as the steak's desk and the card slider. The expected prompts therefore must
    // not depend on the chapter.
    LoadChapter(1);
    // The returned reference is dropped on purpose: the player has to find the object by looking
    // at it, and nothing hands it over.
    c.make();
    Hold(c.hand);
    // Must come after the load, because creating the prompt clears its text, and right before the
    // frame, so that this frame alone can replace it.
    prompt->SetText(kEarlierText);
    Frames(1);
    // The control, the icon and the crosshair are checked separately, so a change that switches
    // just one of them is caught.
    EXPECT_EQ(interactButton->activeSelf(), c.shows.usable);
    EXPECT_EQ(handImage->activeSelf(), c.shows.usable);
    EXPECT_EQ(cursor->activeSelf(), !c.shows.usable);
    // For nullopt the earlier text is expected. An expected empty string is passed on as it is, so
    // a row with `None()` fails when the earlier text is still there.
    EXPECT_EQ(prompt->text(), c.shows.text.value_or(kEarlierText));
}

// The row's name becomes the end of the test name, for example
// "Rows/GamePlayerPrompt.LookedAtObjectAndHandGiveThePrompt/DoorLocked". GoogleTest wants such
// names unique and made of letters, digits and underscores, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Rows, GamePlayerPrompt, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<PromptCase>& row) { return row.param.name; });

// Takes the tests that compare several frames or placements and so don't fit into one row of the
// table.
class GamePlayerLookAt : public PlayerScene {};

// Goes from no target to a door and back to none. The middle part is needed: only a text that was
// really shown can prove that looking away clears it.
TEST_F(GamePlayerLookAt, LookingAtNothingShowsTheCrosshairAndClearsTheText) {
    LoadChapter(1);
    EXPECT_EQ(prompt->text(), "");  // cleared on creation
    EXPECT_FALSE(interactButton->activeSelf());
    EXPECT_FALSE(dropButton->activeSelf());
    EXPECT_TRUE(cursor->activeSelf());
    Target().AddComponent<game::DoorManaging>();
    Frames(1);
    EXPECT_EQ(prompt->text(), "Open the Door");
    // Targets stand on the positive z side, so half a turn about y puts the door behind the
    // camera. The door still exists and is unchanged, which leaves the view as the only thing that
    // differs.
    camera->transform().SetLocalEulerAngles({0, 180, 0});  // turned away
    Frames(1);
    EXPECT_EQ(prompt->text(), "");
    EXPECT_FALSE(interactButton->activeSelf());
    EXPECT_FALSE(handImage->activeSelf());
    EXPECT_TRUE(cursor->activeSelf());
}

// A door must be both near enough and on the right layer. The first two rows place the end of the
// ray somewhere between 1.2 and 1.8.
TEST_F(GamePlayerLookAt, TargetOutOfReachOrOffTheLayersIsNotLookedAt) {
    struct Case {
        const char* what;
        float distance;
        int layer;
        bool found;
    };
    // The last row is nearer than the one that is found, 1.0 against 1.2, so its distance can't be
    // the reason for the miss and only the layer is left.
    const Case cases[] = {
        {"within reach", 1.2f, kInteractable, true},
        {"beyond the ray", 1.8f, kInteractable, false},
        {"on another layer", 1.0f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every round starts from a newly loaded chapter, and not from the door that the round
        // before had set up.
        LoadChapter(1);
        GameObject& t = Target();
        t.layer = c.layer;
        // Position means the centre, so 0.2 is added for half the depth: a distance of 1.2 puts
        // the centre at 1.4. Height stays at that of the usual target point, so the ray still
        // meets the box.
        t.transform().SetPosition({0, kTargetPoint.y, c.distance + 0.2f});  // the near face at `distance`
        t.AddComponent<game::DoorManaging>();
        Frames(1);
        // Compares addresses, so finding some other object doesn't count as a hit, and a null
        // result counts as not found.
        EXPECT_EQ(hand->GetLookedAtObject().get() == &t, c.found);
        EXPECT_EQ(prompt->text(), c.found ? "Open the Door" : "");
    }
}

// A prompt that stays as it is leaves its controls alone: none of them is disabled and enabled again from
// frame to frame (their own OnEnable would run every frame).
TEST_F(GamePlayerLookAt, ASteadyPromptSwitchesNoControlAgain) {
    // Counts switches in both directions. A control turned off and on again within a frame looks
    // unchanged to `activeSelf()`, but adds 2 here.
    class Switches : public engine::Component {
        NV_COMPONENT(Switches, engine::Component)

    public:
        int count = 0;

    protected:
        void OnEnable() override { ++count; }
        void OnDisable() override { ++count; }
    };
    // Both states are needed: with the closed door the button and the icon are the active
    // controls, with the locked one it is the crosshair.
    const std::pair<const char*, bool> cases[] = {{"usable: a closed door", false},
                                                  {"unusable: locked", true}};
    for (const auto& [what, locked] : cases) {
        SCOPED_TRACE(what);
        LoadChapter(1);
        Target().AddComponent<game::DoorManaging>().isLocked = locked;
        // This frame brings the prompt into its steady state. Its switches are expected and happen
        // before the probes exist.
        Frames(1);
        GameObject* controls[] = {interactButton, handImage, cursor};
        std::vector<Switches*> probes;
        for (GameObject* control : controls) probes.push_back(&control->AddComponent<Switches>());
        // Adding a component to an active object can itself run `OnEnable`, so the counts are set
        // to zero only after all probes are in place.
        for (Switches* probe : probes) probe->count = 0;
        // Several frames, because a needless switch would repeat: one off and on per frame would
        // leave a count of 10 on an active control.
        Frames(5);
        for (const Switches* probe : probes) EXPECT_EQ(probe->count, 0) << probe->gameObject().name;
    }
}

}  // namespace
}  // namespace player_tests
