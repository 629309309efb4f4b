// The use chain as a table of cases: what the player looks at, what the hand holds, and after one "Jump":
// the hand, the effect of the one operation the chain chose (read on the real object), and the interstitial
// request that every use in chapters one to three makes.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/presentation/Animator.h"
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
#include "game/items/BaseBatManaging.h"
#include "game/items/BearToyManaging.h"
#include "game/items/CakeManaging.h"
#include "game/items/ColaManaging.h"
#include "game/items/DiaperManaging.h"
#include "game/items/ExtinguisherManaging.h"
#include "game/items/MagicOrbManaging.h"
#include "game/items/MedicineManaging.h"
#include "game/items/MilkBottleManaging.h"
#include "game/items/ScrewDriverManaging.h"
#include "game/items/SecretCardManaging.h"
#include "game/items/SteakManaging.h"
#include "game/services/NextChapterPromoterTV.h"
#include "game/shared/HandNames.h"
#include "tests/game_player/PlayerScene.h"
#include "tests/support/HandState.h"

namespace player_tests {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
namespace H = game::HandNames;

// What a check gets after the use. Checks are stored in the table before any scene exists, so they
// can't capture objects and have to reach everything through this.
struct UseContext {
    PlayerScene& s;
    GameObject& owner;     // the object whose component the row uses
    // A `Ref` and not a plain pointer, because some uses destroy the item: it then tests as false,
    // which is how the merged medicine is checked.
    Ref<GameObject> held;  // what the hand held before the use
};
using Check = std::function<void(UseContext&)>;

// The hand after the use.
struct After {
    // `Unchanged` compares the whole state of the hand before and after the use, while the other
    // three kinds describe a fixed result.
    enum class Kind { Unchanged, Empty, Took, HoldsBaby };
    Kind kind = Kind::Unchanged;
    std::string name;  // for Took
};
After Unchanged() {
    return {};
}
After Emptied() {
    return {After::Kind::Empty, ""};
}
// The name is only half of the expectation: the test also wants the held object to be the very one
// that was looked at.
After Took(std::string_view name) {
    return {After::Kind::Took, std::string(name)};
}
After HoldsTheBaby() {
    return {After::Kind::HoldsBaby, ""};
}

// The chapter chooses the scene and also decides about the interstitial: one is expected in
// chapters above 0 and none in chapter 0. Steps set for a chapter's manager work only in a row
// with that same chapter number.
struct UseCase {
    std::string name;
    int chapter;
    MakeTarget make;
    Hand hand;
    After after;
    // May be left out. The test then looks only at the hand and the interstitial count.
    Check check = {};
    friend void PrintTo(const UseCase& c, std::ostream* os) {
        *os << c.name << " (chapter " << c.chapter << ", " << c.hand.Describe() << ")";
    }
};

// An object without any usable component, for the case where no operation fits.
MakeTarget Plain() {
    return []() -> GameObject& { return PlayerScene::Target("Vase"); };
}

// The chapter's manager leaves the scene (at the end of the frame the case steps before its use).
MakeTarget WithoutManager(MakeTarget make) {
    // `make` is captured by value, because the returned function is kept in the table long after
    // this call has ended.
    return [make]() -> GameObject& {
        // The manager is found by name, so the chapter must be loaded by then. The destruction is
        // deferred, so the object is still there while `make` runs and is gone only after the
        // frame.
        engine::Destroy(*GameObject::Find("Managers"));
        return make();
    };
}

// Chapter one's manager stands at `step`: the uses that would spend an item on a report are taken only at the
// step that wants it.
MakeTarget AtChapterOneStep(int step, MakeTarget make) {
    return [step, make]() -> GameObject& {
        // The manager is looked up when the row runs, not when the table is built, as it exists
        // only once chapter one is loaded. The step is set before the target is made and long
        // before the use.
        game::SceneOneManager::instance->levelStepCount = step;
        return make();
    };
}

// Chapter two's manager stands at `step`: the medicine goes into the steak only at the step that wants it.
MakeTarget AtChapterTwoStep(int step, MakeTarget make) {
    return [step, make]() -> GameObject& {
        // The merge rows show the effect: at step 5 the medicine goes into the steak, while at
        // steps 2 and 3 it stays in the hand and no report is sent.
        game::SceneTwoManager::instance->levelStepCount = step;
        return make();
    };
}

// ---- checks ----

template <class C>
C& Own(UseContext& c) {
    // Searches the object and its parents, so it also serves rows whose component sits above the
    // looked-at part. The result is dereferenced directly, so a row may ask only for a component
    // that its target has.
    return *c.owner.GetComponentInParent<C>();
}
// Takes a pointer to a member, because no `InteractionManager` exists while the table is built.
// The anchor itself is read from the scene's hand when the check runs.
Check ParentIs(engine::Ref<engine::Transform> game::InteractionManager::*anchor) {
    return [anchor](UseContext& c) { EXPECT_EQ(c.owner.transform().parent(), ((*c.s.hand).*anchor).get()); };
}
// Compares the whole list including its order, so `Reports({})` means that the use sent no report
// at all.
Check Reports(std::vector<Report> expected) {
    return [expected](UseContext& c) { EXPECT_EQ(c.s.reports, expected); };
}
// The placements: the held item glides onto its place and the chapter gets its milestone.
Check PlacedOn(std::function<GameObject*(UseContext&)> place, Vector3 local, Report report) {
    // `place` is a function for the same reason that the checks are: the table or desk can be
    // named only after the scene is loaded.
    return [place, local, report](UseContext& c) {
        GameObject& item = *c.held;
        // The new parent is set by the use itself, so it can be checked before any time passes,
        // unlike the position.
        EXPECT_EQ(item.transform().parent(), &place(c)->transform());
        EXPECT_TRUE(engine::AudioLog::Played("PickingItem"));
        // The item glides to its place, so its position and rotation are final only after this
        // time. Checked earlier, they would still be somewhere on the way.
        c.s.Seconds(0.25);
        EXPECT_NEAR(glm::length(item.transform().localPosition() - local), 0, 1e-4);
        // The quaternion is written with w first, so this is the identity: the item has to end up
        // without any turn relative to its new parent.
        EXPECT_NEAR(engine::Angle(item.transform().localRotation(), engine::Quaternion(1, 0, 0, 0)), 0, 0.01);
        // Exactly one report is wanted, and it is read after the glide, so a second one sent on
        // arrival would fail the row too.
        EXPECT_EQ(c.s.reports, std::vector<Report>{report});
    };
}
Check MedicineMerged(Report report) {
    return [report](UseContext& c) {
        EXPECT_TRUE(engine::AudioLog::Played("PickingItem"));
        // Destruction takes effect at the end of a frame, so without this step the reference would
        // still find the medicine.
        c.s.Frames(1);
        EXPECT_FALSE(c.held);  // destroyed
        EXPECT_EQ(c.s.reports, std::vector<Report>{report});
    };
}
Check Also(std::initializer_list<Check> checks) {
    // The checks are copied into a vector, because the array behind an initializer list is gone at
    // the end of the full expression, while the returned function lives on in the table.
    std::vector<Check> all(checks);
    return [all](UseContext& c) {
        for (const Check& check : all) check(c);
    };
}

// For the desk, where the item has to hang on the looked-at object itself.
GameObject* TheTarget(UseContext& c) {
    return &c.owner;
}
// For the drink and the cake, whose expected parent is the table that the scene fixture knows.
GameObject* GuestsTable(UseContext& c) {
    return c.s.guestsTable;
}

std::vector<UseCase> Cases() {
    using IM = game::InteractionManager;
    // A row with `Unchanged()` and no check still proves something: the use left the hand exactly
    // as it was, and the interstitial was asked for even though nothing else happened.
    return {
        // doors: open, close, locked; the door row comes before every item
        {"DoorOpens", 1, With<game::DoorManaging>(), Hand::Empty(), Unchanged(),
         [](UseContext& c) { EXPECT_TRUE(Own<game::DoorManaging>(c).isOpened); }},
        {"DoorCloses", 1, With<game::DoorManaging>([](auto& d) { d.isOpened = true; }), Hand::Empty(),
         Unchanged(), [](UseContext& c) { EXPECT_FALSE(Own<game::DoorManaging>(c).isOpened); }},
        {"LockedDoorStays", 1, With<game::DoorManaging>([](auto& d) { d.isLocked = true; }), Hand::Empty(),
         Unchanged(), [](UseContext& c) { EXPECT_FALSE(Own<game::DoorManaging>(c).isOpened); }},
        {"DoorComesBeforeTheDrink", 1,
         []() -> GameObject& {
             // `With` gives back a function, so the second pair of brackets calls it at once to
             // get the object. The drink is added to the same object, and a free hand would take
             // it if the door did not come first.
             GameObject& t = With<game::DoorManaging>()();
             t.AddComponent<game::ColaManaging>();
             return t;
         },
         Hand::Empty(), Unchanged(), [](UseContext& c) { EXPECT_TRUE(Own<game::DoorManaging>(c).isOpened); }},
        // phone
        {"RingingPhoneIsAnswered", 1,
         []() -> GameObject& {
             // The ringing flag is what separates this row from the silent one. Answering clears
             // it and sends two reports, and the check wants both in this order.
             GameObject& t = With<game::PhoneManaging>([](auto& p) { p.isRinging = true; })();
             // The ringing phone gets an audio source and an animator before it is used. The
             // silent one below, where no answer is given, does without them.
             t.AddComponent<engine::AudioSource>();
             t.AddComponent<engine::Animator>();
             return t;
         },
         Hand::Empty(), Unchanged(),
         Also({[](UseContext& c) { EXPECT_FALSE(Own<game::PhoneManaging>(c).isRinging); },
               Reports({{1, 0, 0}, {1, 10, 0}})})},
        {"SilentPhoneIsNotAnswered", 1, With<game::PhoneManaging>(), Hand::Empty(), Unchanged(), Reports({})},
        // next-chapter TV
        {"PromotingTvOpensItsPage", 1, With<game::NextChapterPromoterTV>([](auto& tv) {
             // The flag and the link are both set here. The idle row sets the same link without
             // the flag, so there the missing flag alone keeps the page from being opened.
             tv.promotionIsOn = true;
             tv.storeLink = "https://example.com/chapter-4";
         }),
         Hand::Empty(), Unchanged(),
         [](UseContext&) {
             // The application records the links it was asked to open. Comparing the whole list
             // also catches a page that is opened twice.
             EXPECT_EQ(engine::Application::openedLinks(),
                       std::vector<std::string>{"https://example.com/chapter-4"});
         }},
        {"IdleTvOpensNothing", 1,
         With<game::NextChapterPromoterTV>([](auto& tv) { tv.storeLink = "https://example.com/chapter-4"; }),
         Hand::Empty(), Unchanged(),
         [](UseContext&) { EXPECT_TRUE(engine::Application::openedLinks().empty()); }},
        // fridge
        {"FridgeOpens", 1, With<game::TlajaManaging>([](auto& f) { f.doorTR = f.transform(); }),
         Hand::Empty(), Unchanged(),
         [](UseContext& c) { EXPECT_TRUE(Own<game::TlajaManaging>(c).isOpened); }},
        {"FridgeCloses", 1, With<game::TlajaManaging>([](auto& f) {
             // The target is a single object, so its own transform is given as the door part that
             // the fridge works on.
             f.doorTR = f.transform();
             f.isOpened = true;
         }),
         Hand::Empty(), Unchanged(),
         [](UseContext& c) { EXPECT_FALSE(Own<game::TlajaManaging>(c).isOpened); }},
        // items that a free hand always takes
        {"DrinkIsTaken", 1, Item(H::colaDrink), Hand::Empty(), Took(H::colaDrink),
         ParentIs(&IM::milkBottlePos)},
        {"DrinkWithTheBatDoesNothing", 1, Item(H::colaDrink), Hand::Item(H::baseballBat), Unchanged()},
        {"DrinkWithABabyDoesNothing", 1, Item(H::colaDrink), Hand::Baby(), Unchanged()},
        {"BatIsTaken", 2, Item(H::baseballBat), Hand::Empty(), Took(H::baseballBat),
         ParentIs(&IM::milkBottlePos)},
        {"MedicineIsTaken", 2, Item(H::medecineBox), Hand::Empty(), Took(H::medecineBox),
         ParentIs(&IM::milkBottlePos)},
        {"CardIsTaken", 3, Item(H::secretCard), Hand::Empty(), Took(H::secretCard),
         ParentIs(&IM::milkBottlePos)},
        {"CakeIsTaken", 1, Item(H::halloweenCake), Hand::Empty(), Took(H::halloweenCake),
         ParentIs(&IM::milkBottlePos)},
        {"ScrewdriverIsTaken", 2, Item(H::screwDriver), Hand::Empty(), Took(H::screwDriver),
         ParentIs(&IM::milkBottlePos)},
        {"MilkIsTaken", 1, Item(H::milkBottle), Hand::Empty(), Took(H::milkBottle),
         ParentIs(&IM::milkBottlePos)},
        {"MilkWithABabyDoesNothing", 1, Item(H::milkBottle), Hand::Baby(), Unchanged()},
        // steak: taken by a free hand, merged with the held medicine in any chapter
        {"SteakIsTaken", 2, Item(H::meatSteack), Hand::Empty(), Took(H::meatSteack),
         ParentIs(&IM::milkBottlePos)},
        {"SteakMergesTheHeldMedicine", 2, AtChapterTwoStep(5, Item(H::meatSteack)),
         Hand::Item(H::medecineBox), Emptied(), MedicineMerged({2, 1, 3})},
        {"SteakKeepsTheHeldMedicineBeforeItsStep", 2, AtChapterTwoStep(3, Item(H::meatSteack)),
         Hand::Item(H::medecineBox), Unchanged(), Reports({})},
        {"SteakWithTheDrinkDoesNothing", 2, Item(H::meatSteack), Hand::Item(H::colaDrink), Unchanged()},
        // the guests' table in chapter one
        {"DrinkGoesOnTheGuestsTable", 1, AtChapterOneStep(5, Named("KitchenTable_02 (1)")),
         Hand::Item(H::colaDrink), Emptied(), PlacedOn(GuestsTable, {0.33f, 0.24f, -0.13f}, {1, 2, 2})},
        {"CakeGoesOnTheGuestsTable", 1, AtChapterOneStep(7, Named("KitchenTable_02 (1)")),
         Hand::Item(H::halloweenCake), Emptied(), PlacedOn(GuestsTable, {0.4f, 0.235f, -0.5f}, {1, 4, 0})},
        {"GuestsTableOutsideChapterOne", 2, Named("KitchenTable_02 (1)"), Hand::Item(H::colaDrink),
         Unchanged(), Reports({})},
        {"GuestsTableWithoutTheChaptersManagerKeepsTheDrink", 1, WithoutManager(Named("KitchenTable_02 (1)")),
         Hand::Item(H::colaDrink), Unchanged(), Reports({})},
        {"GuestsTableTakesNoSteak", 1, Named("KitchenTable_02 (1)"), Hand::Item(H::meatSteack), Unchanged()},
        // the surprise package: chapter one's manager takes over, the hand is left alone
        {"SurpriseBoxInChapterOne", 1, Named("Surprise Box"), Hand::Empty(), Unchanged()},
        // the kitchen desk in chapter two
        {"SteakGoesOnTheDesk", 2, Named("KitchenDesk ForSteak"), Hand::Item(H::meatSteack), Emptied(),
         Also({PlacedOn(TheTarget, {0, 0.04f, 0}, {2, 1, 1}),
               [](UseContext& c) { EXPECT_EQ(c.held->layer, PlayerScene::kInteractable); }})},
        {"DeskMergesTheHeldMedicine", 2, AtChapterTwoStep(5, Named("KitchenDesk ForSteak")),
         Hand::Item(H::medecineBox), Emptied(), MedicineMerged({2, 1, 3})},
        {"DeskKeepsTheHeldMedicineBeforeItsStep", 2, AtChapterTwoStep(2, Named("KitchenDesk ForSteak")),
         Hand::Item(H::medecineBox), Unchanged(), Reports({})},
        {"SteakGoesOnTheDeskWithoutTheChaptersManager", 2, WithoutManager(Named("KitchenDesk ForSteak")),
         Hand::Item(H::meatSteack), Emptied(),
         [](UseContext& c) { EXPECT_EQ(c.held->transform().parent(), &c.owner.transform()); }},
        {"DeskOutsideChapterTwo", 1, Named("KitchenDesk ForSteak"), Hand::Item(H::meatSteack), Unchanged(),
         Reports({})},
        // special triggers: only the target's own runs, but one above it takes the row
        {"TriggerOnTheTarget", 1, With<game::SpecialScriptTrigger>(), Hand::Empty(), Unchanged()},
        {"TriggerAboveTakesTheRowFromTheMilk", 1, Above<game::SpecialScriptTrigger>([](GameObject& part) {
             // The milk alone would be taken by the free hand. An unchanged hand therefore shows
             // that the trigger on the parent used up the press, although it did not run.
             part.AddComponent<game::MilkBottleManaging>();
         }),
         Hand::Empty(), Unchanged()},
        // the baby, found above its detection collider
        {"BabyIsPickedUp", 1, Baby(), Hand::Empty(), HoldsTheBaby(),
         [](UseContext& c) {
             // The hand holds the baby as soon as the button is pressed, but its place in the
             // hierarchy is checked only after half a second.
             c.s.Seconds(0.5);
             EXPECT_EQ(c.owner.transform().parent(), c.s.hand->babyPos.get());
             EXPECT_TRUE(Own<game::BabyController>(c).IS_PICKED());
         }},
        {"HungryBabyIsFed", 1, AtChapterOneStep(9, Baby([](auto& b) { b.isHungry = true; })),
         Hand::Item(H::milkBottle), Emptied(),
         [](UseContext& c) { EXPECT_FALSE(Own<game::BabyController>(c).isHungry); }},
        {"FullBabyIsNotFed", 1, Baby(), Hand::Item(H::milkBottle), Unchanged()},
        {"FartingBabyIsChanged", 1, AtChapterOneStep(12, Baby([](auto& b) { b.isFarting = true; })),
         Hand::Item(H::babyDiaper), Emptied(),
         [](UseContext& c) { EXPECT_FALSE(Own<game::BabyController>(c).isFarting); }},
        {"HorrorBabyIsHealedAndTheWandStays", 3, Baby([](auto& b) { b.isInHorror = true; }),
         Hand::Item(H::magicWand), Unchanged()},
        // smart-home panel
        {"SmartHomeSwitches", 1, With<game::SmartHomeManaging>(), Hand::Empty(), Unchanged(),
         [](UseContext& c) { EXPECT_FALSE(Own<game::SmartHomeManaging>(c).homeLightsAreON); }},
        {"SmartHomeAboveTakesTheRowFromTheMilk", 1, Above<game::SmartHomeManaging>([](GameObject& part) {
             // As with the trigger, the panel above wins over the milk without doing its work: the
             // lights stay on, while the row before this one, with the panel on the target itself,
             // expects them off.
             part.AddComponent<game::MilkBottleManaging>();
         }),
         Hand::Empty(), Unchanged(),
         [](UseContext& c) { EXPECT_TRUE(Own<game::SmartHomeManaging>(c).homeLightsAreON); }},
        // the bear and the big bed
        {"BearIsTaken", 1, Item(H::bearToy), Hand::Empty(), Took(H::bearToy), ParentIs(&IM::diaperPos)},
        {"BearWithAFullHandDoesNothing", 1, Item(H::bearToy), Hand::Item(H::colaDrink), Unchanged()},
        {"BearGoesOnTheBigBed", 1, AtChapterOneStep(17, With<game::BigBedManaging>()), Hand::Item(H::bearToy),
         Emptied(), [](UseContext& c) { EXPECT_EQ(c.held->transform().parent(), &c.owner.transform()); }},
        {"BigBedTakesNoDrink", 1, With<game::BigBedManaging>(), Hand::Item(H::colaDrink), Unchanged()},
        // a monster without a holder (one dropped before) is carried by its model
        {"MonsterWithoutAHolderIsTaken", 1, With<game::MonsterManaging>(), Hand::Empty(),
         Took(H::littleMonster)},
        // sofa
        {"SofaSeatsThePlayer", 1, With<game::SofaManaging>(), Hand::Empty(), Unchanged(),
         [](UseContext& c) {
             // Sitting down changes state in two classes, the hand and the player controller, and
             // also shows the button for standing up. All of it has to agree, or the player could
             // not leave the sofa properly.
             EXPECT_TRUE(c.s.hand->isSittingOnSofa);
             EXPECT_TRUE(c.s.standUpButton->activeSelf());
             EXPECT_EQ(c.s.hand->currentSofa.get(), &Own<game::SofaManaging>(c));
             EXPECT_TRUE(c.s.player->isWatchingTV);
         }},
        {"SofaSeatsThePlayerWithTheItemInHand", 1, With<game::SofaManaging>(), Hand::Item(H::colaDrink),
         Unchanged(), [](UseContext& c) { EXPECT_TRUE(c.s.hand->isSittingOnSofa); }},
        {"SofaRefusesAPlayerWithABaby", 1, With<game::SofaManaging>(), Hand::Baby(), Unchanged(),
         [](UseContext& c) {
             EXPECT_FALSE(c.s.hand->isSittingOnSofa);
             EXPECT_FALSE(c.s.standUpButton->activeSelf());
             // The sofa is remembered even when the player is refused, so `currentSofa` alone
             // doesn't tell that someone is sitting. `isSittingOnSofa` does.
             EXPECT_EQ(c.s.hand->currentSofa.get(), &Own<game::SofaManaging>(c));
         }},
        // drawer
        {"DrawerOpens", 1, With<game::DrawerManaging>([](auto& d) { d.moveTargetTR = d.transform(); }),
         Hand::Empty(), Unchanged(),
         [](UseContext& c) { EXPECT_FALSE(Own<game::DrawerManaging>(c).isClosed); }},
        {"DrawerCloses", 1, With<game::DrawerManaging>([](auto& d) {
             // Set to the drawer's own transform, as the target has no separate moving part.
             d.moveTargetTR = d.transform();
             d.isClosed = false;
         }),
         Hand::Empty(), Unchanged(),
         [](UseContext& c) { EXPECT_TRUE(Own<game::DrawerManaging>(c).isClosed); }},
        // baby furniture
        {"BabyGoesOnTheChair", 1, With<game::BabyChairManaging>(), Hand::Baby(), Emptied(),
         [](UseContext& c) {
             // `held` was taken before the use, so it still leads to the baby although the hand is
             // empty by now.
             auto& baby = *c.held->GetComponent<game::BabyController>();
             EXPECT_TRUE(baby.isPutOnChair);
             // The baby must know the very chair it sits on, not just that it sits on some chair.
             // The changing table and the little bed are checked in the same way.
             EXPECT_EQ(baby.babyChairDECScript.get(), &Own<game::BabyChairManaging>(c));
         }},
        {"FullChairKeepsTheBabyInHand", 1,
         With<game::BabyChairManaging>([](auto& ch) { ch.chairIsFull = true; }), Hand::Baby(), Unchanged()},
        {"ChairWithoutABabyDoesNothing", 1, With<game::BabyChairManaging>(), Hand::Item(H::milkBottle),
         Unchanged()},
        {"BabyGoesOnTheChangingTable", 1, With<game::ChangingTableManaging>(), Hand::Baby(), Emptied(),
         [](UseContext& c) {
             // Of the three places for a baby each has its own flag and its own back reference, so
             // the check would notice a baby that was put down as if on another one.
             auto& baby = *c.held->GetComponent<game::BabyController>();
             EXPECT_TRUE(baby.isPutOnChangingDesk);
             EXPECT_EQ(baby.changingDeskDECScript.get(), &Own<game::ChangingTableManaging>(c));
         }},
        {"BabyGoesIntoTheLittleBed", 0, With<game::BabyBedManaging>(), Hand::Baby(), Emptied(),
         [](UseContext& c) {
             // This row runs in chapter 0, so it also proves that putting the baby to bed there
             // asks for no interstitial.
             auto& baby = *c.held->GetComponent<game::BabyController>();
             EXPECT_TRUE(baby.isPutOnBabyBed);
             EXPECT_EQ(baby.babyBedDECScript.get(), &Own<game::BabyBedManaging>(c));
         }},
        {"OccupiedLittleBedKeepsTheBabyInHand", 1,
         With<game::BabyBedManaging>([](auto& b) { b.isBabyOnBed = true; }), Hand::Baby(), Unchanged()},
        // diaper: recorded before the pick, taken when the pick answers true
        {"DiaperIsTaken", 1, Item(H::babyDiaper), Hand::Empty(), Took(H::babyDiaper),
         ParentIs(&IM::diaperPos)},
        {"DiaperWithABabyDoesNothing", 1, Item(H::babyDiaper), Hand::Baby(), Unchanged()},
        // light switch
        {"LightSwitchSwitches", 2, With<game::LightSwitcherManaging>(), Hand::Empty(), Unchanged(),
         Also({[](UseContext& c) { EXPECT_FALSE(Own<game::LightSwitcherManaging>(c).lightIsON); },
               Reports({{2, 6, 2}})})},
        // chapter three's objects: their operations leave the hand alone
        {"SecretPictureWithTheBat", 3, Named("Picture_02-SECRET"), Hand::Item(H::baseballBat), Unchanged()},
        // the card leaves the hand as it goes into the reader
        {"CardSliderWithTheCard", 3, With<game::CardSliderManaging>(), Hand::Item(H::secretCard), Emptied()},
        {"OpenSecretDoor", 3, With<game::TheSecretDoor>(), Hand::Empty(), Unchanged()},
        {"SilentComputerPlaysItsRecording", 3, With<game::SecretPCManager>(), Hand::Empty(), Unchanged()},
        {"ShieldWithTheWand", 3, With<game::InvisibleShield>(), Hand::Item(H::magicWand), Unchanged()},
        {"ShieldWithoutTheWand", 3, With<game::InvisibleShield>(), Hand::Empty(), Unchanged()},
        // picks with an answer
        {"ExtinguisherIsTaken", 3, Item(H::fireExtinguisher), Hand::Empty(), Took(H::fireExtinguisher),
         ParentIs(&IM::milkBottlePos)},
        {"WandIsTaken", 3, Item(H::magicWand), Hand::Empty(), Took(H::magicWand),
         ParentIs(&IM::milkBottlePos)},
        // no row
        {"NothingToUse", 1, Plain(), Hand::Empty(), Unchanged()},
        {"TutorialUseAsksForNoInterstitial", 0, With<game::DoorManaging>(), Hand::Empty(), Unchanged(),
         [](UseContext& c) { EXPECT_TRUE(Own<game::DoorManaging>(c).isOpened); }},
    };
}

using HandSnapshot = testing_support::HandState;

class GamePlayerUseChain : public PlayerScene, public testing::WithParamInterface<UseCase> {
protected:
    // Includes the drop button, so a use that changes the hand but forgets the button, or the
    // reverse, fails the comparison.
    HandSnapshot Snapshot() const { return HandSnapshot::Of(hand->hand(), *dropButton); }
};

// Loads the chapter, sets up target and hand, and lets one frame find the target before the press.
// The hand is compared first, then the interstitial count, and the row's own check comes last.
TEST_P(GamePlayerUseChain, JumpRunsTheFirstMatchingRow) {
    const UseCase& c = GetParam();
    LoadChapter(c.chapter);
    // Done before the use, so that an interstitial is there to be shown. The count would otherwise
    // stay the same whatever the use asked for.
    ReadyAds();
    GameObject& owner = c.make();
    // The reference is taken now because after the press the hand may be empty and the item may be
    // destroyed.
    const Ref<GameObject> held(Hold(c.hand));
    // In this frame the player finds the target, and a manager that a row has marked for
    // destruction goes away.
    Frames(1);
    // Taken after the frame, so that only changes made by the press count as a difference.
    const HandSnapshot before = Snapshot();
    const int shown = Mediation().interstitialsShown();
    // Removes sounds from the setup, so that a "PickingItem" found by a check belongs to the use.
    engine::AudioLog::Clear();

    PressUse();

    // Read before any more time passes. The checks may step frames, which could change the hand
    // again.
    const HandSnapshot after = Snapshot();
    switch (c.after.kind) {
        case After::Kind::Unchanged:
            EXPECT_EQ(after, before);
            break;
        case After::Kind::Empty:
            // Nothing held, no baby, no item name, no object, and the drop button off. A name or a
            // reference left behind fails the row.
            EXPECT_EQ(after, (HandSnapshot{false, false, "", nullptr, false}));
            break;
        case After::Kind::Took:
            // The address of the target is compared, so the hand must hold the looked-at object
            // itself and not another item with the same name.
            EXPECT_EQ(after, (HandSnapshot{true, false, c.after.name, &owner, true}));
            break;
        case After::Kind::HoldsBaby:
            // A held baby has no item name, so the name must be empty while the baby flag is set.
            // The object is the baby, not the detection collider below it that was looked at.
            EXPECT_EQ(after, (HandSnapshot{true, true, "", &owner, true}));
            break;
    }
    // Compares with the count from before the press: with 0 shown until then, a row in chapter 2
    // must end at 1 and one in chapter 0 at 0.
    EXPECT_EQ(Mediation().interstitialsShown(), shown + (c.chapter > 0 ? 1 : 0));
    UseContext context{*this, owner, held};
    // An empty `std::function` throws when it is called, so rows without a check must be skipped
    // here.
    if (c.check) c.check(context);
}

// The prefix "Rows" also appears in the prompt tests. The full test names still differ, because
// the suite name is part of them, and `Cases` is separate in each file thanks to the unnamed
// namespace.
INSTANTIATE_TEST_SUITE_P(Rows, GamePlayerUseChain, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<UseCase>& row) { return row.param.name; });

}  // namespace
}  // namespace player_tests
