/*
 * Turns whatever the player looks at, together with what the player holds, into an action, a drop
 * or a prompt, through three static tables of callbacks. A use row tests the target and the hand,
 * then changes the manager's hand state and calls the item, furniture or chapter object; a prompt
 * row reads the same state and only returns what to show. The shared state is handlingAnItem,
 * isHoldingBaby, lastHandledItem and lastHandledItemName, which the rows must keep in step. The
 * name given at a pick later decides which feeding, merging or drop branch applies. Template
 * builders make the regular rows; irregular ones are written out in the tables.
 */
#include "game/player/InteractionRules.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "game/babies/BabyController.h"
#include "game/chapters/InvisibleShield.h"
#include "game/chapters/MagicOrbManaging.h"
#include "game/chapters/SceneOneManager.h"
#include "game/chapters/SceneThreeManager.h"
#include "game/chapters/SceneTwoManager.h"
#include "game/chapters/SpecialScriptTrigger.h"
#include "game/chapters/TheSecretDoor.h"
#include "game/creatures/MonsterManaging.h"
#include "game/house/BabyBedManaging.h"
#include "game/house/BabyChairManaging.h"
#include "game/house/BigBedManaging.h"
#include "game/house/CardSliderManaging.h"
#include "game/house/ChangingTableManaging.h"
#include "game/house/DoorManaging.h"
#include "game/house/DrawerManaging.h"
#include "game/house/LightSwitcherManaging.h"
#include "game/house/PhoneManaging.h"
#include "game/house/SecretPCManager.h"
#include "game/house/SmartHomeManaging.h"
#include "game/house/SofaManaging.h"
#include "game/house/TlajaManaging.h"
#include "game/items/BaseBatManaging.h"
#include "game/items/BearToyManaging.h"
#include "game/items/CakeManaging.h"
#include "game/items/ColaManaging.h"
#include "game/items/DiaperManaging.h"
#include "game/items/ExtinguisherManaging.h"
#include "game/items/MedicineManaging.h"
#include "game/items/MilkBottleManaging.h"
#include "game/items/ScrewDriverManaging.h"
#include "game/items/SecretCardManaging.h"
#include "game/items/SteakManaging.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"
#include "game/services/NextChapterPromoterTV.h"
#include "game/shared/HandNames.h"
#include "game/shared/RunningChapter.h"
#include "game/shared/SpecialRemoteData.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

// Objects the chain and the prompt know by their scene name.
constexpr std::string_view kGuestsTable = "KitchenTable_02 (1)";
constexpr std::string_view kSurpriseBox = "Surprise Box";
constexpr std::string_view kSteakDesk = "KitchenDesk ForSteak";
constexpr std::string_view kSecretPicture = "Picture_02-SECRET";

// A reference that yields no object is skipped, so the callers can switch the manager's buttons
// without testing them first.
void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

// Answers false while there is no player instance, so the rows that depend on a chapter then do
// nothing.
bool InChapter(int levelNumber) {
    const PlayerController* player = PlayerController::instance.get();
    return player && player->levelNumber == levelNumber;
}

}  // namespace

// The row builders and the rows. Rows reach into the manager's hand and placements as the manager itself
// would.
struct InteractionRules::Rows {
    using IM = InteractionManager;

    // Hand states as the rows test them. A held baby counts as a full hand but has no name.
    static bool Full(const IM& im) { return im.handlingAnItem; }
    // Asks both flags, unlike NotFull, which asks only handlingAnItem. The two agree as long as
    // both flags rise and fall together for a baby, as UseBaby and PlaceBaby make them do.
    static bool Free(const IM& im) { return !im.handlingAnItem && !im.isHoldingBaby; }
    static bool BabyHeld(const IM& im) { return im.isHoldingBaby; }
    // The flag must be up as well as the name matching, so a name left behind in an empty hand
    // counts for nothing. The comparison is exact; a pick and its later test must use the same
    // HandNames constant.
    static bool With(const IM& im, std::string_view name) {
        return im.handlingAnItem && im.lastHandledItemName == name;
    }

    // Which objects a row looks at: the target only, or the target and its ancestors.
    enum class Where { Target, TargetOrAncestor };
    // Gives null when the component is not there. The row builders use that null as their match
    // test, so a row's test and its action must search with the same `where`.
    template <class C>
    static C* Find(GameObject& target, Where where) {
        return where == Where::Target ? target.GetComponent<C>() : target.GetComponentInParent<C>();
    }

    // ---- Use chain ----

    template <class C>
    static UseRow Use(std::function<void(IM&, C&)> act, std::function<bool(const IM&)> hand = {},
                      Where where = Where::Target) {
        // The component decides whether the row holds, and the hand test narrows it only when one
        // is given; an empty `hand` accepts every hand. The choice matters for the chain: a
        // condition in `hand` lets later rows have the target, while a condition inside `act`
        // still takes the use. A locked door, for example, holds its row and then does nothing.
        return {
            [hand, where](const IM& im, GameObject& t) { return Find<C>(t, where) && (!hand || hand(im)); },
            [act, where](IM& im, GameObject& t) {
                // The result is dereferenced without a test because the first callback has just
                // found the same component on the same target. Calling `act` without a preceding
                // `holds` would break that.
                act(im, *Find<C>(t, where));
                // False lets the frame go on to its remaining work; rows made by this builder
                // cannot end it.
                return false;
            }};
    }
    static UseRow UseNamed(std::string_view name, std::function<void(IM&, GameObject&)> act) {
        // Only a view of the name is captured, so the characters must live as long as the static
        // table. The constants at the top of the file are views of literals and meet that.
        return {[name](const IM&, GameObject& t) { return t.name == name; },
                [act](IM& im, GameObject& t) {
                    act(im, t);
                    return false;
                }};
    }
    // A pick that always takes the item: the hand records it first, then the item glides in.
    template <class Item>
    static UseRow Take(std::string_view name, void (Item::*pick)(Ref<Transform>)) {
        // Emptiness is part of the match here, not of the action. With a bat in the hand and a
        // drink as the target, the row does not hold and the chain goes on to the rows below it.
        return Use<Item>(
            [name, pick](IM& im, Item& item) {
                im.TakeIntoHand(item.gameObject(), name);
                (item.*pick)(im.milkBottlePos);
            },
            Free);
    }
    // A pick that may refuse: the hand takes the item only when it answers true. `recordFirst` names the
    // object in the hand before the attempt (the diaper and the monster are recorded first); a refusal clears
    // it again, so that a refused pick leaves the hand as empty as it found it.
    template <class Item>
    static UseRow TryTake(std::string_view name, std::function<bool(IM&, Item&)> pick,
                          std::function<bool(const IM&)> hand, bool recordFirst,
                          Where where = Where::Target) {
        // The pick's answer decides the outcome. On true the hand takes the item under `name`; on
        // false without `recordFirst` the hand is never touched, and with it the early reference
        // is taken back. Unlike in Take, the item moves before TakeIntoHand is called.
        return Use<Item>(
            [name, pick, recordFirst](IM& im, Item& item) {
                // Only the object reference is set ahead of the attempt; the name is not passed on
                // until the pick has agreed. Overwriting the reference loses no held item, because
                // the rows that ask for this also require an empty hand through Free or NotFull.
                if (recordFirst) im.lastHandledItem = Ref<GameObject>(item.gameObject());
                if (pick(im, item))
                    im.TakeIntoHand(item.gameObject(), name);
                else if (recordFirst)
                    im.lastHandledItem = {};
            },
            std::move(hand), where);
    }
    // Chair, changing table, little bed: the held baby goes onto the furniture unless it is taken.
    template <class Furniture>
    static UseRow PlaceBaby(bool Furniture::*isFull, void (Furniture::*put)(Ref<BabyController>),
                            void (BabyController::*declare)(Ref<Furniture>)) {
        // The three member pointers let one body serve three furniture types: the occupied flag,
        // the furniture's own put operation, and the baby's matching declaration. The row needs a
        // held baby to match, so with any other hand the furniture falls through to later rows.
        return Use<Furniture>(
            [isFull, put, declare](IM& im, Furniture& furniture) {
                // Occupied furniture leaves the baby in the hand. The test must stay ahead of the
                // lines that empty the hand, or the baby would be let go without being put
                // anywhere.
                if (furniture.*isFull) return;
                // The baby is fetched while lastHandledItem still points at it; it is the only
                // route from the hand to the baby.
                const Ref<BabyController> baby(HeldComponent<BabyController>(im));
                // Flags, button and name are reset before the furniture and the baby are told, so
                // anything those calls read from the hand flags already shows it as empty.
                im.handlingAnItem = false;
                im.isHoldingBaby = false;
                Show(im.dropItemButton, false);
                im.lastHandledItemName.clear();
                (furniture.*put)(baby);
                ((*baby).*declare)(Ref<Furniture>(furniture));
                // The reference goes last, so it still names the baby while the two calls above
                // run.
                im.lastHandledItem = {};
            },
            BabyHeld);
    }
    template <class C>
    static C* HeldComponent(const IM& im) {
        // Looks only at the held object itself, not at its ancestors. Null comes back both for an
        // empty reference and for a held object without that component.
        GameObject* held = im.lastHandledItem.get();
        return held ? held->GetComponent<C>() : nullptr;
    }

    // The baby row: pick it up, or feed, change or heal it with the matching item. Chapters one and two take
    // the bottle (and chapter one the diaper) only at the step that wants them: used up earlier, they would
    // be gone for it.
    static void UseBaby(IM& im, BabyController& baby) {
        // Any full hand, including one that already holds a baby, skips the pickup and goes to the
        // branches that match an item name.
        if (!Full(im)) {
            // Both flags go up together: handlingAnItem makes the item rows refuse, and
            // isHoldingBaby lets the chair, changing table and little bed rows match. Setting only
            // one would leave these rows disagreeing about the hand.
            im.handlingAnItem = true;
            im.isHoldingBaby = true;
            // TakeIntoHand is not used because a baby has no hand name. The reference is still
            // needed, since PlaceBaby gets the baby back from it.
            im.lastHandledItem = Ref<GameObject>(baby.gameObject());
            Show(im.dropItemButton, true);
            baby.PickupTheBaby(im.babyPos);
        } else if (im.lastHandledItemName == HandNames::milkBottle && baby.isHungry &&
                   RunningChapter::TakesMilestoneNow(1, 5, 1) && RunningChapter::TakesMilestoneNow(2, 6, 0)) {
            // Reached only if the baby is hungry and both milestone calls agree. If any of these
            // fails, the bottle stays in the hand and nothing else happens.
            GiveToBaby(im, [&baby](Ref<GameObject> held) { baby.FeedTheBabyWithMilk(held); });
        } else if (im.lastHandledItemName == HandNames::babyDiaper && baby.isFarting &&
                   RunningChapter::TakesMilestoneNow(1, 5, 4)) {
            GiveToBaby(im, [&baby](Ref<GameObject> held) { baby.ChangeTheBabyDiapers(held); });
        } else if (im.lastHandledItemName == HandNames::magicWand && baby.isInHorror) {
            // The wand plays its slap and stays in the hand, so it can heal again; the bottle and
            // the diaper instead go through GiveToBaby and leave the hand.
            Ref<MagicOrbManaging>(HeldComponent<MagicOrbManaging>(im))->SlapWithMagicOrb();
            baby.HealBabyWithMagicWand();
        }
    }
    // The held item is used up on the baby: the hand empties around the baby's operation.
    static void GiveToBaby(IM& im, const std::function<void(Ref<GameObject>)>& give) {
        // A copy of the reference is handed on, so `give` keeps its object whatever happens to the
        // manager's own field in the meantime.
        const Ref<GameObject> held = im.lastHandledItem;
        // Name and flag are cleared before the baby's operation, the object reference only after
        // it. During `give` the hand therefore already tests as empty, while lastHandledItem has
        // not yet been reset here.
        im.lastHandledItemName.clear();
        im.handlingAnItem = false;
        Show(im.dropItemButton, false);
        give(held);
        im.lastHandledItem = {};
    }

    static const std::vector<UseRow>& UseChain() {
        // Built on the first call and kept from then on. The callbacks therefore must not capture
        // a particular manager or target; they get both as arguments on each use.
        static const std::vector<UseRow> rows = {
            Use<DoorManaging>([](IM&, DoorManaging& door) {
                // A locked door still takes the use, so no later row is tried on the same target.
                if (door.isLocked) return;
                if (door.isOpened)
                    door.CloseThedoor();
                else
                    door.OpenTheDoor();
            }),
            Use<PhoneManaging>([](IM&, PhoneManaging& phone) {
                if (phone.isRinging) phone.AnswerThePhoneCall();
            }),
            Use<NextChapterPromoterTV>([](IM&, NextChapterPromoterTV& tv) {
                if (tv.promotionIsOn) tv.InteractWithObject();
            }),
            Use<TlajaManaging>([](IM&, TlajaManaging& fridge) {
                if (fridge.isOpened)
                    fridge.CloseTheFrigo();
                else
                    fridge.OpenTheFrigo();
            }),
            Take<ColaManaging>(HandNames::colaDrink, &ColaManaging::PickTheBottle),
            Take<BaseBatManaging>(HandNames::baseballBat, &BaseBatManaging::PickTheBaseBallBat),
            Use<SteakManaging>([](IM& im, SteakManaging& steak) {
                // The steak has two uses, so the hand is tested inside the action instead of
                // through Take. Medicine in the hand merges with it, any other item does nothing,
                // and a free hand picks it up. With Take alone, a player holding medicine would
                // never reach the merge.
                if (Full(im)) {
                    if (im.lastHandledItemName == HandNames::medecineBox)
                        im.MergeMedicineWithSteak(im.lastHandledItem);
                } else if (Free(im)) {
                    // Same order as in Take: the hand records the steak first, then the steak
                    // moves to the hand position.
                    im.TakeIntoHand(steak.gameObject(), HandNames::meatSteack);
                    steak.PickTheSteak(im.milkBottlePos);
                }
            }),
            Take<MedicineManaging>(HandNames::medecineBox, &MedicineManaging::PickTheMedecine),
            Take<SecretCardManaging>(HandNames::secretCard, &SecretCardManaging::PickTheKeyCard),
            UseNamed(kGuestsTable,
                     [](IM& im, GameObject&) {
                         // The table takes the use in every chapter but acts only in chapter one
                         // with something in the hand. An item that is neither the drink nor the
                         // cake stays where it is.
                         if (!InChapter(1) || !Full(im)) return;
                         if (im.lastHandledItemName == HandNames::colaDrink)
                             im.PutDrinkOnTable();
                         else if (im.lastHandledItemName == HandNames::halloweenCake)
                             im.PutCakeOnTable();
                     }),
            Take<CakeManaging>(HandNames::halloweenCake, &CakeManaging::PickTheCake),
            UseNamed(kSurpriseBox,
                     [](IM&, GameObject&) {
                         if (!InChapter(1)) return;
                         // Without a chapter manager instance the box does not react.
                         if (SceneOneManager* chapter = SceneOneManager::instance.get())
                             chapter->TriggerSurpriseBoxOpeningEvt();
                     }),
            UseNamed(kSteakDesk,
                     [](IM& im, GameObject& desk) {
                         if (!InChapter(2) || !Full(im)) return;
                         if (im.lastHandledItemName == HandNames::meatSteack)
                             im.PutSteakOnDesk(Ref<GameObject>(desk));
                         // Not an else branch: the hand is asked again because PutSteakOnDesk may
                         // have changed it. Holding medicine skips the first test and merges here;
                         // holding steak runs the first, and the merge follows only if the hand is
                         // then still full and named as medicine.
                         if (Full(im) && im.lastHandledItemName == HandNames::medecineBox)
                             im.MergeMedicineWithSteak(im.lastHandledItem);
                     }),
            Take<ScrewDriverManaging>(HandNames::screwDriver, &ScrewDriverManaging::PickTheScrewdriver),
            // Only the target's own trigger runs; one found on an ancestor takes the row and does nothing.
            UseAboveButActOnTarget<SpecialScriptTrigger>(&SpecialScriptTrigger::TriggerDesiredFunction),
            Use<BabyController>(UseBaby, {}, Where::TargetOrAncestor),
            UseAboveButActOnTarget<SmartHomeManaging>(&SmartHomeManaging::SwitchHomeLightsState),
            TryTake<BearToyManaging>(
                HandNames::bearToy,
                [](IM& im, BearToyManaging& bear) { return bear.PickUpTheBear(im.diaperPos); }, NotFull,
                false, Where::TargetOrAncestor),
            Use<BigBedManaging>(
                [](IM& im, BigBedManaging& bed) {
                    // Chapters one and two keep the bear for the step that wants it on the bed: put there
                    // earlier, it would stay there out of reach.
                    if (!With(im, HandNames::bearToy) || !RunningChapter::TakesMilestoneNow(1, 9, 1) ||
                        !RunningChapter::TakesMilestoneNow(2, 5, 1))
                        return;
                    // The bear is read out of the hand before the drop is declared, because
                    // lastHandledItem is the only way to it here.
                    bed.PutBearOnBed(Ref<Transform>(im.lastHandledItem->transform()));
                    im.DeclareDropingObjectEvent();
                },
                {}, Where::TargetOrAncestor),
            TryTake<MonsterManaging>(
                HandNames::littleMonster,
                [](IM& im, MonsterManaging& monster) { return monster.PickTheMonster(im.monsterPos, false); },
                NotFull, true),
            Use<SofaManaging>([](IM& im, SofaManaging& sofa) {
                // The sofa is remembered before the baby test, so it becomes currentSofa even when
                // the player holds a baby and does not sit down.
                im.currentSofa = Ref<SofaManaging>(sofa);
                if (im.isHoldingBaby) return;
                // What is passed is the parent of the manager's transform, not the manager's own
                // transform.
                sofa.WatchTVOnSofa(Ref<Transform>(im.transform().parent()));
                Show(im.watchingTVButton, true);
                im.isSittingOnSofa = true;
            }),
            Use<DrawerManaging>([](IM&, DrawerManaging& drawer) {
                if (drawer.isClosed)
                    drawer.OpenTheDrawer();
                else
                    drawer.CloseTheDrawer();
            }),
            PlaceBaby<BabyChairManaging>(&BabyChairManaging::chairIsFull, &BabyChairManaging::PutDownTheBaby,
                                         &BabyController::DeclareBabyOnChair),
            PlaceBaby<ChangingTableManaging>(&ChangingTableManaging::changingDeskIsFull,
                                             &ChangingTableManaging::PutBabyOnChangingDesk,
                                             &BabyController::DeclareBabyOnChangingDesk),
            PlaceBaby<BabyBedManaging>(&BabyBedManaging::isBabyOnBed, &BabyBedManaging::PutTheBabyInBed,
                                       &BabyController::DeclareBabyOnLittleBed),
            Take<MilkBottleManaging>(HandNames::milkBottle, &MilkBottleManaging::PickTheBottle),
            TryTake<DiaperManaging>(
                HandNames::babyDiaper,
                [](IM& im, DiaperManaging& diaper) { return diaper.PickTheDiaper(im.diaperPos); }, Free,
                true),
            Use<LightSwitcherManaging>([](IM&, LightSwitcherManaging& lights) { lights.SwitchLights(); }),
            UseNamed(kSecretPicture,
                     [](IM& im, GameObject&) {
                         // Without the bat the picture still takes the use, but nothing is
                         // triggered. The held bat goes along with the event.
                         if (!With(im, HandNames::baseballBat)) return;
                         if (SceneThreeManager* chapter = SceneThreeManager::instance.get())
                             chapter->TriggerSpecialDoorFoundEvt(im.lastHandledItem);
                     }),
            Use<CardSliderManaging>([](IM& im, CardSliderManaging& slider) {
                if (With(im, HandNames::secretCard))
                    slider.PlayTheCardOpenEvent(Ref<Transform>(im.lastHandledItem->transform()));
            }),
            Use<TheSecretDoor>([](IM&, TheSecretDoor& door) {
                if (door.accessIsON) door.GoToTheSecretRoom();
            }),
            UseRow{[](const IM&, GameObject& t) { return t.GetComponent<SecretPCManager>() != nullptr; },
                   UseSecretComputer},
            TryTake<ExtinguisherManaging>(
                HandNames::fireExtinguisher,
                [](IM& im, ExtinguisherManaging& ex) { return ex.PickTheExtinguisher(im.milkBottlePos); },
                NotFull, false),
            TryTake<MagicOrbManaging>(
                HandNames::magicWand,
                [](IM& im, MagicOrbManaging& wand) { return wand.PickTheMagicWand(im.milkBottlePos); },
                NotFull, false),
            Use<InvisibleShield>(
                [](IM& im, InvisibleShield& shield) {
                    // The cast needs the held wand's component, which is why the hand test below
                    // belongs to the match. With any other hand the row does not hold at all.
                    Ref<MagicOrbManaging>(HeldComponent<MagicOrbManaging>(im))->SlapWithMagicOrb();
                    shield.DestroyTheShields();
                },
                [](const IM& im) { return With(im, HandNames::magicWand); }),
        };
        return rows;
    }
    // Hand test for the picks that look only at handlingAnItem. A carried baby blocks them too,
    // because UseBaby raises that flag with it.
    static bool NotFull(const IM& im) { return !Full(im); }

    template <class C>
    static UseRow UseAboveButActOnTarget(void (C::*operation)()) {
        // Matching and acting search differently, which Use cannot express with its single
        // `where`. If the target is a child of an object carrying the component, the row holds
        // through the ancestor, finds nothing on the target itself and does nothing, yet the later
        // rows are not tried.
        return {[](const IM&, GameObject& t) { return t.GetComponentInParent<C>() != nullptr; },
                [operation](IM&, GameObject& t) {
                    if (C* own = t.GetComponent<C>()) (own->*operation)();
                    return false;
                }};
    }

    // Putting out the burning computer hands over to chapter three's sequence and ends the frame at once.
    static bool UseSecretComputer(IM& im, GameObject& target) {
        // The row's own test has found this component on the target, so the dereference holds. The
        // row is written out instead of made by Use because it has to be able to return true.
        SecretPCManager& pc = *target.GetComponent<SecretPCManager>();
        // Tested before the recording, since a burning computer must not play. Burning without the
        // extinguisher in the hand falls through both tests and does nothing.
        if (With(im, HandNames::fireExtinguisher) && pc.ComputerIsBurning()) {
            if (SceneThreeManager* chapter = SceneThreeManager::instance.get())
                chapter->TriggerFireShutDownEvt(
                    Ref<SecretPCManager>(pc),
                    Ref<ExtinguisherManaging>(HeldComponent<ExtinguisherManaging>(im)));
            // Ends the frame even when there is no chapter manager to receive the event.
            return true;
        }
        // The recording plays only if all three conditions are clear: not used up, no
        // extinguishing under way, no fire.
        if (!pc.cantPlayRecordingAnymore && !pc.fireIsBeingExtinguished && !pc.ComputerIsBurning())
            pc.PlayRecordedAudio();
        return false;
    }

    // ---- Drops, in the order the drop button tests the hand names ----

    template <class Item>
    static DropRow Drops(std::string_view name, void (Item::*drop)()) {
        // The held object must carry the component that belongs to its name. The pick rows keep
        // this pairing, since each passes the name together with its own item type; a pick that
        // used another item's name would send the drop to the wrong component.
        return {name, [drop](GameObject& held) { ((*Ref<Item>(held.GetComponent<Item>())).*drop)(); }};
    }
    static const std::vector<DropRow>& DropTable() {
        // Every name that the use chain puts into the hand has its row here, so a new pickable
        // item needs one as well. A baby has no name and therefore no row.
        static const std::vector<DropRow> rows = {
            Drops<ColaManaging>(HandNames::colaDrink, &ColaManaging::DropTheBottle),
            Drops<BaseBatManaging>(HandNames::baseballBat, &BaseBatManaging::DropTheBaseBallBat),
            Drops<MagicOrbManaging>(HandNames::magicWand, &MagicOrbManaging::DropTheMagicOrb),
            Drops<SteakManaging>(HandNames::meatSteack, &SteakManaging::DropTheSteak),
            Drops<MedicineManaging>(HandNames::medecineBox, &MedicineManaging::DropTheMedecine),
            Drops<CakeManaging>(HandNames::halloweenCake, &CakeManaging::DropTheCake),
            Drops<ScrewDriverManaging>(HandNames::screwDriver, &ScrewDriverManaging::DropThescrewdriver),
            Drops<BearToyManaging>(HandNames::bearToy, &BearToyManaging::DropTheBearToy),
            Drops<MonsterManaging>(HandNames::littleMonster, &MonsterManaging::DropTheMonster),
            Drops<MilkBottleManaging>(HandNames::milkBottle, &MilkBottleManaging::DropTheBottle),
            Drops<DiaperManaging>(HandNames::babyDiaper, &DiaperManaging::DropTheDiaper),
            Drops<SecretCardManaging>(HandNames::secretCard, &SecretCardManaging::DropTheKeyCard),
            Drops<ExtinguisherManaging>(HandNames::fireExtinguisher,
                                        &ExtinguisherManaging::DropTheExtinguisher),
        };
        return rows;
    }

    // ---- Prompt table ----

    static Prompt Shown(std::string_view text) { return {true, false, text, {}}; }
    // Not usable but with a text: the player sees why the object refuses, where None shows no text
    // at all.
    static Prompt Hidden(std::string_view text) { return {false, false, text, {}}; }
    // For texts built on the spot. The string is moved into the prompt, since a view in `fixed`
    // would outlive the temporary it points to.
    static Prompt ShownComposed(std::string text) { return {true, false, {}, std::move(text)}; }
    static Prompt None() { return Prompt::None(); }

    template <class C>
    static PromptRow On(std::function<Prompt(const IM&, C&)> result, Where where = Where::Target) {
        // Only the component decides the match; hand and object state go into the result. The
        // second callback may dereference because the first has found the component with the same
        // `where`.
        return {[where](const IM&, GameObject& t) { return Find<C>(t, where) != nullptr; },
                [result, where](const IM& im, GameObject& t) { return result(im, *Find<C>(t, where)); }};
    }
    static PromptRow OnNamed(std::string_view name, std::function<Prompt(const IM&)> result) {
        // As in UseNamed, the captured view needs characters that outlive the table.
        return {[name](const IM&, GameObject& t) { return t.name == name; },
                [result](const IM& im, GameObject&) { return result(im); }};
    }
    // Drink, cake, screwdriver, bat: a held baby also refuses (the hand must be free).
    template <class Item>
    static PromptRow PickIfFree(std::string text, std::string refusal) {
        // The strings are captured by value, so the callback in the static table owns them. Shown
        // and Hidden return views into those copies, which stay valid because the finished table
        // is const and is never rebuilt.
        return On<Item>(
            [text, refusal](const IM& im, Item&) { return Free(im) ? Shown(text) : Hidden(refusal); });
    }
    // Every other item: refused while the hand is full (a held baby fills it too).
    template <class Item>
    static PromptRow PickUnlessFull(std::string text, Where where = Where::Target) {
        // The refusal is a literal and the offer is owned by the callback, so neither prompt
        // copies its text.
        return On<Item>(
            [text](const IM& im, Item&) { return Full(im) ? Hidden("Can't pick 2 items") : Shown(text); },
            where);
    }
    static Prompt ForBaby(const IM& im, BabyController& baby) {
        // With an empty hand the offer depends on the baby: one that already counts as picked up
        // shows nothing.
        if (!Full(im)) return baby.IS_PICKED() ? None() : Shown("Pickup the Baby");
        // Item and need must fit together. A bottle before a baby that only needs changing matches
        // none of these tests and ends in None.
        if (With(im, HandNames::milkBottle) && baby.isHungry) return Shown("Feed the Baby");
        if (With(im, HandNames::babyDiaper) && baby.isFarting) return Shown("Change The Baby");
        if (With(im, HandNames::magicWand) && baby.isInHorror) return Shown("Heal The Baby");
        return None();
    }
    static Prompt ForSecretComputer(const IM& im, SecretPCManager& pc) {
        // Must come before the next test, which turns every burning computer into None. Fire with
        // the extinguisher in the hand gives the offer to put it out; the same fire with an empty
        // hand gives nothing.
        if (With(im, HandNames::fireExtinguisher) && pc.ComputerIsBurning() && !pc.fireIsBeingExtinguished)
            return Shown("Shut down Fire");
        if (pc.fireIsBeingExtinguished || pc.cantPlayRecordingAnymore || pc.ComputerIsBurning())
            return None();
        return Shown("Play the Recording");
    }
    static Prompt ForTrigger(const IM&, SpecialScriptTrigger& trigger) {
        if (trigger.alreadyTriggered) return None();
        // Just the indices 1 to 3 have a text; a trigger with another index shows none. The use
        // chain does not read the index, so a new trigger that should announce itself needs its
        // own case here.
        switch (trigger.triggerIndex) {
            case 3:
                return Shown("Throw steak for dog");
            case 2:
                return Shown("Look through the window");
            case 1:
                return Shown("Twist the locks to open");
            default:
                return None();
        }
    }
    static Prompt ForDoor(const IM&, DoorManaging& door) {
        // The order carries the meaning: a locked door says so whatever its other flags are, and
        // isCloseable is asked only for a door that is already open.
        if (door.isLocked) return Hidden("LOCKED");
        if (!door.isOpened) return Shown("Open the Door");
        if (door.isCloseable) return Shown("Close the Door");
        return {true, true, {}, {}};  // an open door that stays open keeps the text it had
    }

    static const std::vector<PromptRow>& PromptTable() {
        static const std::vector<PromptRow> rows = {
            On<DoorManaging>(ForDoor),
            On<NextChapterPromoterTV>([](const IM&, NextChapterPromoterTV& tv) {
                // A null text in the remote record shows as nothing.
                return tv.NextChapterPromotionIsOn()
                           ? Shown(SpecialRemoteData::chapterFourInteractionTxt
                                       ? std::string_view(*SpecialRemoteData::chapterFourInteractionTxt)
                                       : std::string_view())
                           : None();
            }),
            On<TheSecretDoor>([](const IM&, TheSecretDoor& door) {
                // Mirrors the use row, which acts only under the same flag.
                if (!door.accessIsON) return None();
                return Shown(door.isEntryDoor ? "Go to The Secret Room" : "Leave The Secret Room");
            }),
            On<PhoneManaging>(
                [](const IM&, PhoneManaging& p) { return p.isRinging ? Shown("Answer the Phone") : None(); }),
            On<TlajaManaging>([](const IM&, TlajaManaging& f) {
                return Shown(f.isOpened ? "Close the Fridge" : "Open the Fridge");
            }),
            PickIfFree<ColaManaging>("Pick the Drink", "can't pick 2 items at once"),
            PickIfFree<BaseBatManaging>("Pick Baseball Bat", "can't pick 2 items"),
            OnNamed(kGuestsTable,
                    [](const IM& im) {
                        // With asks for a full hand and the name at once, so an empty hand or a
                        // different item ends in None.
                        if (With(im, HandNames::colaDrink)) return Shown("Put Drink On Table");
                        if (With(im, HandNames::halloweenCake)) return Shown("Put Cake On Table");
                        return None();
                    }),
            PickIfFree<CakeManaging>("Pick the Cake", "can't pick 2 items at once"),
            OnNamed(kSurpriseBox,
                    [](const IM& im) {
                        return Full(im) ? Hidden("Throw your handled item") : Shown("Open The Package");
                    }),
            PickIfFree<ScrewDriverManaging>("Pick the Screwdriver", "can't pick 2 items at once"),
            On<SpecialScriptTrigger>(ForTrigger),
            On<BabyController>(ForBaby, Where::TargetOrAncestor),
            On<BabyChairManaging>([](const IM& im, BabyChairManaging& chair) {
                // The comparison binds before the choice: the text needs both a held baby and a
                // free chair, the same two conditions under which PlaceBaby moves the baby.
                return BabyHeld(im) && !chair.chairIsFull ? Shown("Put Down the Baby") : None();
            }),
            On<SmartHomeManaging>(
                [](const IM&, SmartHomeManaging&) { return Shown("Switch All House Lights"); }),
            PickUnlessFull<BearToyManaging>("Pick up The Bear", Where::TargetOrAncestor),
            On<BigBedManaging>(
                [](const IM& im, BigBedManaging&) {
                    return With(im, HandNames::bearToy) ? Shown("Put Bear Toy On Bed") : None();
                },
                Where::TargetOrAncestor),
            On<MonsterManaging>([](const IM& im, MonsterManaging&) {
                // A full hand gets no text here, unlike the items built with PickUnlessFull, which
                // show their refusal.
                return Full(im) ? None() : Shown("Pickup TigerMonster");
            }),
            On<SofaManaging>([](const IM& im, SofaManaging&) {
                // Matches the sofa's use row, which does not seat a player who holds a baby.
                // Another held item does not matter to either.
                return BabyHeld(im) ? None() : Shown("Watch TV on Sofa");
            }),
            On<DrawerManaging>([](const IM&, DrawerManaging& d) {
                // The text depends on the individual drawer, so it must be held by the prompt.
                // With an ObjectName of "Desk", a closed drawer gives "Open The Desk" and an open
                // one "Close The Desk".
                return ShownComposed((d.isClosed ? "Open The " : "Close The ") + d.ObjectName);
            }),
            PickUnlessFull<MilkBottleManaging>("Pick the Milk Bottle"),
            On<ChangingTableManaging>([](const IM& im, ChangingTableManaging& table) {
                return BabyHeld(im) && !table.changingDeskIsFull ? Shown("Put baby down") : None();
            }),
            PickUnlessFull<DiaperManaging>("Pick the Diaper"),
            On<BabyBedManaging>([](const IM& im, BabyBedManaging& bed) {
                return BabyHeld(im) && !bed.isBabyOnBed ? Shown("Put baby in bed") : None();
            }),
            On<SteakManaging>([](const IM& im, SteakManaging&) {
                // Medicine is tested before the full hand because holding it also fills the hand;
                // in the other order the merge would never be offered.
                if (With(im, HandNames::medecineBox)) return Shown("Merge with steak");
                return Full(im) ? Hidden("Can't pick 2 items") : Shown("Pick the Steak");
            }),
            PickUnlessFull<MedicineManaging>("Pick the Medecine"),
            OnNamed(kSteakDesk,
                    [](const IM& im) {
                        if (With(im, HandNames::meatSteack)) return Shown("Put steak on desk");
                        if (With(im, HandNames::medecineBox)) return Shown("Merge with steak");
                        return None();
                    }),
            On<LightSwitcherManaging>([](const IM&, LightSwitcherManaging& l) {
                return Shown(l.lightIsON ? "Switch OFF lights" : "Switch ON lights");
            }),
            OnNamed(kSecretPicture,
                    [](const IM& im) {
                        return With(im, HandNames::baseballBat) ? Shown("Destroy the picture") : None();
                    }),
            PickUnlessFull<SecretCardManaging>("Pick the Card"),
            On<CardSliderManaging>([](const IM& im, CardSliderManaging&) {
                return With(im, HandNames::secretCard) ? Shown("Slide the Card") : None();
            }),
            On<SecretPCManager>(ForSecretComputer),
            PickUnlessFull<ExtinguisherManaging>("Pick the Extinguisher"),
            PickUnlessFull<MagicOrbManaging>("Pick Magic Wand"),
            PromptRow{[](const IM& im, GameObject& t) {
                          // The hand test is part of the match here, as it is in the shield's use
                          // row. Without the wand the row does not hold, so it contributes no
                          // prompt at all.
                          return t.GetComponent<InvisibleShield>() && With(im, HandNames::magicWand);
                      },
                      [](const IM&, GameObject&) { return Shown("Destroy The Shield"); }},
        };
        return rows;
    }
};

// The three public functions only forward. Rows is merely declared in the header, so its builders,
// and the item and chapter headers they need, stay inside this source file.
const std::vector<InteractionRules::UseRow>& InteractionRules::UseChain() {
    return Rows::UseChain();
}
const std::vector<InteractionRules::DropRow>& InteractionRules::DropTable() {
    return Rows::DropTable();
}
const std::vector<InteractionRules::PromptRow>& InteractionRules::PromptTable() {
    return Rows::PromptTable();
}

}  // namespace game
