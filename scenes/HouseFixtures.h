#pragma once
// What the player operates in the grey-box house besides the baby furniture, shared by the chapter scenes:
//   - doors: "HomeEntryDoor" in the living room's south wall (the front of the house; it reports progress),
//     "BackDoor" in the kitchen's east wall, both to the garden, and "BabyRoomDoor" between the bedroom and
//     the upstairs hall. Each hangs on its hinge (the object's origin, unrotated parents, as the doors' turn
//     expects) and carries a kinematic body: it still stops the player, but the nav mesh bake leaves it out,
//     so the guard dog's paths run through the doorways whether a door is open or not;
//   - the kitchen: the fridge "Fridge" against the south wall with its turning door, and the cabinet with a
//     drawer and a cupboard door;
//   - the chests of drawers "ChangingRoomDrawers" and "BedroomDrawers" (three drawers each, the first on
//     top, opening towards the room), against the north walls of the changing room and of the bedroom;
//   - the house phone on its table by the entry door, a light switch in the living room and one in the
//     kitchen, the smart-home panel beside the entry door, and the lights (each with its saved intensity);
//   - the chapters' script spots: the entry door's locks (index 1), the two front windows (index 2, partners,
//     each with a sill beneath it) and the place outside the back door to throw the steak for the dog
//     (index 3); trigger colliders on the interactable layer, so that only the look-at ray meets them;
//   - the chapters' trigger volumes "BoxTrigger_1" to "BoxTrigger_3": what each does is the chapter's, and so
//     is where each stands (`PlaceBoxTrigger`); they start in front of the house, in the back garden and in
//     the upstairs hall;
//   - the garden around the house (x from -16 to 13, z from -12 to 14, at ground level) with the guard dog
//     "GuardDog" asleep by its kennel (under "GuardDogHolder", which puts the pose a caught player's reset
//     gives the dog on its bed): its four patrol points round the house, the trigger volume that catches the
//     player, and its state box "DogStateBox" on the front path. The nav mesh baked when a scene loads covers
//     the garden, both storeys and the stairs, joined through the doorways.
// Nothing here stands where the tutorial's player walks or looks.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Light;
class Transform;
}  // namespace engine

namespace game {
class DogControler;
class DogStateComm;
class DoorManaging;
class DrawerManaging;
class LightSwitcherManaging;
class PhoneManaging;
class SmartHomeManaging;
class SpecialBoxTriggers;
class SpecialScriptTrigger;
class TlajaManaging;
}  // namespace game

namespace scenes {

struct HouseFixtures {
    engine::Ref<game::DoorManaging> homeEntryDoor;
    engine::Ref<game::DoorManaging> backDoor;
    engine::Ref<game::DoorManaging> babyRoomDoor;
    engine::Ref<game::TlajaManaging> fridge;
    std::vector<engine::Ref<game::DrawerManaging>> drawers;  // every drawer and cupboard door of the house
    engine::Ref<game::DrawerManaging> changingRoomFirstDrawer;
    engine::Ref<game::DrawerManaging> bedroomFirstDrawer;
    engine::Vector3 bedroomDrawersTop{};  // the middle of the bedroom chest's top
    engine::Ref<game::PhoneManaging> phone;
    std::vector<engine::Ref<game::LightSwitcherManaging>> lightSwitches;
    engine::Ref<game::SmartHomeManaging> smartHome;
    std::vector<engine::Ref<engine::Light>> internalHomeLights;
    std::vector<engine::Ref<engine::Light>> gardenLights;
    engine::Ref<game::SpecialScriptTrigger> doorLocksSpot;
    std::vector<engine::Ref<game::SpecialScriptTrigger>> frontWindowSpots;  // each the other's partner
    engine::Ref<game::SpecialScriptTrigger> steakForDogSpot;
    std::vector<engine::Ref<game::SpecialBoxTriggers>> boxTriggers;  // index 1 to 3, in that order
    engine::Ref<game::DogControler> dog;
    engine::Ref<game::DogStateComm> dogStateBox;
};

HouseFixtures BuildHouseFixtures(engine::Transform& house);

// Where a thing lies in a chest's drawer, in the drawer's space: in the middle, behind its front.
inline constexpr engine::Vector3 kInsideChestDrawer{0.45f, 0.1f, -0.17f};

// The tops of the front windows' sills (the kitchen's, the living room's): small things lie there, under the
// windows.
inline constexpr engine::Vector3 kFrontWindowSillTops[2] = {{2.05f, 0.625f, -2.9f}, {-2.225f, 0.625f, -2.9f}};

// Where a chapter stands trigger volume `index` (1 to 3): the middle and the full size of its box.
struct BoxTriggerPlace {
    engine::Vector3 center;
    engine::Vector3 size;
};
void PlaceBoxTrigger(const HouseFixtures& fixtures, int index, const BoxTriggerPlace& place);

}  // namespace scenes
