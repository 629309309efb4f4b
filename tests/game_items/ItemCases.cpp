/*
 * Holds the table of carried items that the item tests run through, one row per item with its hand
 * name, anchor, held pose and glide time. The item classes name their pick and drop methods
 * differently, so Row wraps them in callables that work on a plain Component and a test can treat
 * every item alike. Tests reach the rows through AllItems, or through ItemNamed when they want a
 * particular one.
 */
#include "tests/game_items/ItemCases.h"

#include <cstring>
#include <stdexcept>
#include <type_traits>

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
#include "game/shared/HandNames.h"

using namespace engine;
using namespace game;

namespace game_items_tests {

namespace {

// The two values must differ, or a test could not tell from the layer whether an item is held or
// dropped.
constexpr int kCarried = 9;
constexpr int kDropped = 8;

// Row calls SetLayers with the concrete item type, and overload resolution picks the version that
// fits. A new item whose layer fields have other names needs its own overload.
void SetLayers(CarriedItem& item) {
    item.afterPickUpLayer = kCarried;
    item.interactLayer = kDropped;
}
void SetLayers(BearToyManaging& bear) {
    bear.afterPickUpLayer = kCarried;
    bear.interactLayer = kDropped;
}
// Same two layers under other field names: the non-interactable one is used while carried.
void SetLayers(ExtinguisherManaging& extinguisher) {
    extinguisher.nonInteractableLayer = kCarried;
    extinguisher.interactableLayer = kDropped;
}

// T must be written out, while the types of the pick and drop method pointers are deduced, so
// methods with different return types fit the same template.
template <class T, class Pick, class Drop>
ItemCase Row(const char* name, std::string_view handName, Pick pick, Drop drop, Anchor anchor,
             Vector3 position, Vector3 euler, float glide, bool detachesAtOnce) {
    // The values fill ItemCase by position, so their order here must follow the order of its
    // fields.
    return {name,
            handName,
            [](GameObject& o) -> Component& {
                T& item = o.AddComponent<T>();
                // Layers are set as soon as the component is added, before the caller can run a
                // frame or pick the item up.
                SetLayers(item);
                return item;
            },
            [pick](Component& c, Ref<Transform> hand) -> std::optional<bool> {
                // Valid only for a component made by this same row's add function; another row's
                // item would be cast to the wrong type.
                T& item = static_cast<T&>(c);
                // Decided at compile time for each item: a pick that returns bool passes its
                // answer on, and one that returns nothing gives nullopt, so a caller can tell
                // "refused" from "does not say".
                if constexpr (std::is_same_v<decltype((item.*pick)(hand)), bool>) {
                    return (item.*pick)(hand);
                } else {
                    (item.*pick)(hand);
                    return std::nullopt;
                }
            },
            [drop](Component& c) { (static_cast<T&>(c).*drop)(); },
            anchor,
            position,
            euler,
            glide,
            detachesAtOnce};
}

}  // namespace

const std::vector<ItemCase>& AllItems() {
    using A = Anchor;
    // Built on the first call and kept until the program ends, so references to rows stay valid
    // and the table can be used while tests are still being registered. The last flag is true only
    // for the bear and the extinguisher; those two and the diaper glide for 0.15, the others for
    // 0.25.
    static const std::vector<ItemCase> items = {
        Row<MilkBottleManaging>("milk bottle", HandNames::milkBottle, &MilkBottleManaging::PickTheBottle,
                                &MilkBottleManaging::DropTheBottle, A::MilkBottlePos,
                                {-0.035f, 0.18f, -0.395f}, {-100, 0, 0}, 0.25f, false),
        Row<ColaManaging>("drink", HandNames::colaDrink, &ColaManaging::PickTheBottle,
                          &ColaManaging::DropTheBottle, A::MilkBottlePos, {-0.035f, 0.08f, -0.29f}, {0, 0, 0},
                          0.25f, false),
        Row<CakeManaging>("cake", HandNames::halloweenCake, &CakeManaging::PickTheCake,
                          &CakeManaging::DropTheCake, A::MilkBottlePos, {-0.035f, 0.08f, -0.29f}, {0, 0, 0},
                          0.25f, false),
        Row<SteakManaging>("steak", HandNames::meatSteack, &SteakManaging::PickTheSteak,
                           &SteakManaging::DropTheSteak, A::MilkBottlePos, {0.022f, 0.18f, -0.3f}, {0, 0, 0},
                           0.25f, false),
        Row<MedicineManaging>("medicine box", HandNames::medecineBox, &MedicineManaging::PickTheMedecine,
                              &MedicineManaging::DropTheMedecine, A::MilkBottlePos, {0.03f, 0.18f, -0.36f},
                              {0, -90, 0}, 0.25f, false),
        Row<ScrewDriverManaging>("screwdriver", HandNames::screwDriver,
                                 &ScrewDriverManaging::PickTheScrewdriver,
                                 &ScrewDriverManaging::DropThescrewdriver, A::MilkBottlePos,
                                 {0.045f, 0.245f, -0.29f}, {0, 0, 90}, 0.25f, false),
        Row<BaseBatManaging>("baseball bat", HandNames::baseballBat, &BaseBatManaging::PickTheBaseBallBat,
                             &BaseBatManaging::DropTheBaseBallBat, A::MilkBottlePos, {0.06f, -0.09f, 0.03f},
                             {-70, 26, -56}, 0.25f, false),
        Row<SecretCardManaging>("key card", HandNames::secretCard, &SecretCardManaging::PickTheKeyCard,
                                &SecretCardManaging::DropTheKeyCard, A::MilkBottlePos,
                                {0.008f, 0.187f, -0.3f}, {-33.31f, 256.1f, 0.09f}, 0.25f, false),
        Row<DiaperManaging>("diaper", HandNames::babyDiaper, &DiaperManaging::PickTheDiaper,
                            &DiaperManaging::DropTheDiaper, A::DiaperPos, {0, 0.105f, -0.195f}, {12.5f, 0, 0},
                            0.15f, false),
        Row<BearToyManaging>("bear toy", HandNames::bearToy, &BearToyManaging::PickUpTheBear,
                             &BearToyManaging::DropTheBearToy, A::DiaperPos, {-0.12f, 0, 0.12f}, {15, 180, 0},
                             0.15f, true),
        Row<ExtinguisherManaging>("fire extinguisher", HandNames::fireExtinguisher,
                                  &ExtinguisherManaging::PickTheExtinguisher,
                                  &ExtinguisherManaging::DropTheExtinguisher, A::MilkBottlePos,
                                  {0.02f, -0.29f, 0}, {5, -16, 0}, 0.15f, true),
    };
    return items;
}

const ItemCase& ItemNamed(const char* name) {
    // Compares the text, not the pointers, and needs an exact match including case: "diaper" is
    // found, "Diaper" is not.
    for (const ItemCase& item : AllItems())
        if (std::strcmp(item.name, name) == 0) return item;
    // A misspelt name ends the test with that name as the message, so callers can use the returned
    // reference without checking.
    throw std::invalid_argument(name);
}

}  // namespace game_items_tests
