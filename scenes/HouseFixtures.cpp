#include "scenes/HouseFixtures.h"

#include <iterator>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/Light.h"
#include "engine/presentation/MeshRenderer.h"
#include "game/chapters/SpecialBoxTriggers.h"
#include "game/chapters/SpecialScriptTrigger.h"
#include "game/creatures/DogControler.h"
#include "game/creatures/DogStateComm.h"
#include "game/house/DoorManaging.h"
#include "game/house/DrawerManaging.h"
#include "game/house/LightSwitcherManaging.h"
#include "game/house/LightValueSaver.h"
#include "game/house/PhoneManaging.h"
#include "game/house/SmartHomeManaging.h"
#include "game/house/TlajaManaging.h"
#include "game/player/PlayerController.h"
#include "scenes/GreyBox.h"
#include "scenes/GreyBoxHouse.h"
#include "scenes/SceneLayers.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr float kDoorHeight = 2.1f;
constexpr float kDoorThickness = 0.05f;

// A panel on its hinge: the object stands at the hinge, turned by `yaw`, the panel along its local +x (or -x
// when `leftOfHinge`), so that a positive turn swings it the way the builder chose.
GameObject& Panel(const std::string& name, Transform& parent, const Vector3& hinge, float yaw,
                  const Vector3& size, bool leftOfHinge = false) {
    GameObject& panel = GreyBox::Node(name, &parent, hinge, {0, yaw, 0});
    panel.layer = SceneLayers::interactable;
    panel.AddComponent<engine::MeshRenderer>().SetMaterial("DoorWood");
    const float side = leftOfHinge ? -1.0f : 1.0f;
    panel.AddComponent<engine::BoxCollider>(size, Vector3(side * size.x / 2, size.y / 2, 0));
    // It stops the player but is no wall for the nav mesh: open or shut, the dog's paths go through it.
    panel.AddComponent<engine::Rigidbody>().isKinematic = true;
    return panel;
}

game::DoorManaging& Door(const std::string& name, Transform& parent, const Vector3& hinge, float yaw) {
    auto& door = Panel(name, parent, hinge, yaw, {1.0f, kDoorHeight, kDoorThickness})
                     .AddComponent<game::DoorManaging>();
    door.isCloseable = true;
    return door;
}

void BuildDoors(Transform& house, HouseFixtures& built) {
    Transform& doors = GreyBox::Node("Doors", &house).transform();
    // Both garden doors swing out: the entry door south, the back door east.
    built.homeEntryDoor = &Door("HomeEntryDoor", doors, {-1.2f, 0, -3.1f}, 0);
    built.homeEntryDoor->CheckProgress = true;
    built.backDoor = &Door("BackDoor", doors, {5.1f, 0, -0.6f}, -90);
    built.babyRoomDoor = &Door("BabyRoomDoor", doors, {-3.5f, GreyBoxHouse::kUpperFloorY, 3.0f}, -90);
}

// The drawer's component on the part the player uses; `moved` is what slides or turns (the part itself, or
// the drawer's body that holds the part and what lies in it).
game::DrawerManaging& Drawer(GameObject& part, Transform& moved, const char* noun, const Vector3& openOffset,
                             float openYaw) {
    auto& drawer = part.AddComponent<game::DrawerManaging>();
    drawer.ObjectName = noun;
    drawer.moveTargetTR = moved;
    drawer.ClosedPosition = moved.localPosition();
    drawer.OpenedPosition = drawer.ClosedPosition + openOffset;
    drawer.OpenedEulersRotation = Vector3(0, openYaw, 0);
    return drawer;
}

void BuildKitchenFixtures(Transform& house, HouseFixtures& built) {
    Transform& kitchen = GreyBox::Node("KitchenFixtures", &house).transform();
    auto& body =
        GreyBox::StandingBox("Fridge", &kitchen, {1.2f, 0, -2.62f}, {0.7f, 1.8f, 0.7f}, "FridgeWhite");
    body.gameObject().layer = SceneLayers::interactable;
    built.fridge = &body.gameObject().AddComponent<game::TlajaManaging>();
    // Hinged on the right of its front: a positive turn swings it out into the kitchen. The body's box is
    // what the ray and the player meet, so the door itself has no collider.
    GameObject& door = GreyBox::Node("FridgeDoor", &body.transform(), {0.35f, 0, 0.36f});
    GreyBox::Node("FridgeDoorPanel", &door.transform(), {-0.35f, 0.9f, 0})
        .AddComponent<engine::MeshRenderer>()
        .SetMaterial("FridgeWhite");
    built.fridge->doorTR = door.transform();
    built.fridge->internalLights = {
        &GreyBox::Node("FridgeLight", &body.transform(), {0, 1.5f, 0}).AddComponent<engine::Light>()};

    auto& cabinet = GreyBox::StandingBox("KitchenCabinet", &kitchen, {3.2f, 0, -2.75f}, {1.2f, 0.85f, 0.5f});
    GameObject& drawer =
        Panel("KitchenDrawer", cabinet.transform(), {-0.55f, 0.62f, 0.27f}, 0, {0.5f, 0.16f, 0.04f});
    GameObject& cupboard =
        Panel("KitchenCupboard", cabinet.transform(), {0.55f, 0.05f, 0.27f}, 0, {0.5f, 0.5f, 0.04f}, true);
    built.drawers = {&Drawer(drawer, drawer.transform(), "Drawer", {0, 0, 0.35f}, 0),
                     &Drawer(cupboard, cupboard.transform(), "Cupboard", {}, 100)};
}

constexpr Vector3 kChestSize{1.0f, 0.85f, 0.5f};
constexpr int kChestDrawers = 3;
constexpr float kChestDrawerHeight = 0.2f;
constexpr float kChestDrawerGap = 0.05f;

// A chest of drawers against a wall: it stands on `base` turned by `yaw`, its front (local +z) towards the
// room; its drawers, from the top down, slide out 0.35 m. Each drawer's body ("...Box_N") moves and holds
// its front ("..._N", what the player uses) and what lies in the drawer, so that the front is looked at for
// itself.
std::vector<engine::Ref<game::DrawerManaging>> ChestOfDrawers(const std::string& name,
                                                              const std::string& drawer, Transform& parent,
                                                              const Vector3& base, float yaw) {
    auto& chest = GreyBox::StandingBox(name, &parent, base, kChestSize, "Wood");
    chest.transform().SetLocalEulerAngles({0, yaw, 0});
    // On the interactable layer, though nothing of it is used: the look-at ray stops at it, so what lies in
    // a shut drawer cannot be taken through the chest.
    chest.gameObject().layer = SceneLayers::interactable;
    const float width = kChestSize.x - 2 * kChestDrawerGap;
    std::vector<engine::Ref<game::DrawerManaging>> drawers;
    for (int i = 0; i < kChestDrawers; ++i) {
        const float bottom = kChestSize.y - kChestDrawerGap -
                             (kChestDrawerHeight + kChestDrawerGap) * static_cast<float>(i + 1);
        const std::string number = std::to_string(i + 1);
        Transform& body = GreyBox::Node(drawer + "Box_" + number, &chest.transform(),
                                        {-width / 2, bottom, kChestSize.z / 2 + 0.02f})
                              .transform();
        GameObject& front = Panel(drawer + "_" + number, body, {}, 0, {width, kChestDrawerHeight, 0.04f});
        drawers.emplace_back(Drawer(front, body, "Drawer", {0, 0, 0.35f}, 0));
    }
    return drawers;
}

// Against the north walls of the changing room and of the bedroom, above it, both opening to the south.
constexpr Vector3 kChangingRoomDrawers{-6.5f, 0, 4.25f};
constexpr Vector3 kBedroomDrawers{-6.8f, GreyBoxHouse::kUpperFloorY, 4.25f};

void BuildChestsOfDrawers(Transform& house, HouseFixtures& built) {
    Transform& chests = GreyBox::Node("ChestsOfDrawers", &house).transform();
    const auto changing =
        ChestOfDrawers("ChangingRoomDrawers", "ChangingRoomDrawer", chests, kChangingRoomDrawers, 180);
    const auto bedroom = ChestOfDrawers("BedroomDrawers", "BedroomDrawer", chests, kBedroomDrawers, 180);
    built.changingRoomFirstDrawer = changing.front();
    built.bedroomFirstDrawer = bedroom.front();
    built.bedroomDrawersTop = kBedroomDrawers + Vector3(0, kChestSize.y, 0);
    built.drawers.insert(built.drawers.end(), changing.begin(), changing.end());
    built.drawers.insert(built.drawers.end(), bedroom.begin(), bedroom.end());
}

// A light of the house, with the intensity it starts at remembered for the smart-home panel and the scares.
engine::Light& Lamp(const std::string& name, Transform& parent, const Vector3& at, float intensity) {
    GameObject& lamp = GreyBox::Node(name, &parent, at);
    auto& light = lamp.AddComponent<engine::Light>();
    light.intensity = intensity;
    lamp.AddComponent<game::LightValueSaver>();
    return light;
}

// A small fitting on a wall, on the interactable layer.
GameObject& Fitting(const std::string& name, Transform& parent, const Vector3& at, const Vector3& size) {
    auto& box = GreyBox::Box(name, &parent, at, size, "Plastic");
    box.gameObject().layer = SceneLayers::interactable;
    return box.gameObject();
}

void BuildLights(Transform& house, HouseFixtures& built) {
    Transform& lights = GreyBox::Node("Lights", &house).transform();
    engine::Light& living = Lamp("LivingRoomLight", lights, {-1.5f, 2.2f, 0.75f}, 1.2f);
    engine::Light& kitchen = Lamp("KitchenLight", lights, {2.75f, 2.2f, 0.75f}, 1.2f);
    built.internalHomeLights = {living,
                                kitchen,
                                Lamp("ChangingRoomLight", lights, {-5.8f, 2.2f, 0.75f}, 1.0f),
                                Lamp("BedroomLight", lights, {-5.8f, 4.8f, 1.25f}, 0.9f),
                                Lamp("HallLight", lights, {0.4f, 4.8f, 0.75f}, 0.9f),
                                Lamp("GamingRoomLight", lights, {3.0f, 4.8f, -2.0f}, 0.9f)};
    built.gardenLights = {Lamp("GardenLight_Front", lights, {-0.7f, 2.4f, -3.5f}, 2.0f),
                          Lamp("GardenLight_Back", lights, {5.5f, 2.4f, -0.1f}, 2.0f)};

    auto& livingSwitch =
        Fitting("LightSwitch_LivingRoom", lights, {0.2f, 1.0f, -2.98f}, {0.08f, 0.12f, 0.04f})
            .AddComponent<game::LightSwitcherManaging>();
    livingSwitch.lightsControlled = {living};
    auto& kitchenSwitch = Fitting("LightSwitch_Kitchen", lights, {0.62f, 1.0f, -0.4f}, {0.04f, 0.12f, 0.08f})
                              .AddComponent<game::LightSwitcherManaging>();
    kitchenSwitch.lightsControlled = {kitchen};
    built.lightSwitches = {livingSwitch, kitchenSwitch};
    auto& panel = Fitting("SmartHomePanel", lights, {0.38f, 1.4f, -2.3f}, {0.04f, 0.25f, 0.18f})
                      .AddComponent<game::SmartHomeManaging>();
    panel.managedLights = built.internalHomeLights;
    panel.managedLights.insert(panel.managedLights.end(), built.gardenLights.begin(),
                               built.gardenLights.end());
    built.smartHome = panel;
}

void BuildPhone(Transform& house, HouseFixtures& built) {
    auto& table = GreyBox::StandingBox("PhoneTable", &house, {-2.8f, 0, -2.75f}, {0.5f, 0.75f, 0.4f});
    GameObject& handset = GreyBox::Node("HousePhone", &table.transform(), {0, 0.79f, 0});
    handset.layer = SceneLayers::interactable;
    handset.AddComponent<engine::MeshRenderer>().SetMaterial("Plastic");
    handset.AddComponent<engine::BoxCollider>(Vector3(0.22f, 0.08f, 0.16f));
    handset.AddComponent<engine::AudioSource>();
    handset.AddComponent<engine::Animator>().SetBool("RingPhone", false);
    built.phone = &handset.AddComponent<game::PhoneManaging>();
    built.phone->ringSong = engine::AudioClip("PhoneRing", 3.0f);
}

// A spot that the look-at ray finds and nothing bumps into.
game::SpecialScriptTrigger& Spot(const std::string& name, Transform& parent, const Vector3& at,
                                 const Vector3& size, int triggerIndex) {
    auto& box = GreyBox::Box(name, &parent, at, size, "Glass");
    box.isTrigger = true;
    box.gameObject().layer = SceneLayers::interactable;
    auto& spot = box.gameObject().AddComponent<game::SpecialScriptTrigger>();
    spot.triggerIndex = triggerIndex;
    return spot;
}

constexpr float kSillThickness = 0.05f;
constexpr Vector3 kKitchenWindowSill = kFrontWindowSillTops[0] - Vector3(0, kSillThickness / 2, 0);
constexpr Vector3 kLivingRoomWindowSill = kFrontWindowSillTops[1] - Vector3(0, kSillThickness / 2, 0);

void BuildScriptSpots(Transform& house, HouseFixtures& built) {
    Transform& spots = GreyBox::Node("ScriptSpots", &house).transform();
    built.doorLocksSpot = &Spot("DoorLocks", spots, {-0.1f, 1.05f, -2.97f}, {0.1f, 0.2f, 0.05f}, 1);
    auto& kitchenWindow = Spot("FrontWindow", spots, {2.05f, 1.0f, -2.98f}, {0.8f, 0.7f, 0.04f}, 2);
    auto& livingWindow = Spot("FrontWindow (1)", spots, {-2.3f, 1.0f, -2.98f}, {0.8f, 0.7f, 0.04f}, 2);
    kitchenWindow.otherScriptTrigger = &livingWindow.gameObject();
    livingWindow.otherScriptTrigger = &kitchenWindow.gameObject();
    // Their sills, below what the look-at ray aims at (the living room's stops short of the phone's table).
    GreyBox::Box("FrontWindowSill", &spots, kKitchenWindowSill, {0.8f, kSillThickness, 0.2f}, "Wood");
    GreyBox::Box("FrontWindowSill (1)", &spots, kLivingRoomWindowSill, {0.65f, kSillThickness, 0.2f}, "Wood");
    built.frontWindowSpots = {kitchenWindow, livingWindow};
    built.steakForDogSpot = &Spot("SteakForDogSpot", spots, {6.3f, 0.3f, -0.1f}, {0.6f, 0.6f, 0.6f}, 3);
}

void BuildBoxTriggers(Transform& house, HouseFixtures& built) {
    struct Volume {
        Vector3 center;
        Vector3 size;
    };
    // In front of the house, in the back garden (south of where chapter one puts a caught player back), and
    // in the upstairs hall.
    constexpr Volume kVolumes[] = {
        {{-0.7f, 1, -6.5f}, {3, 2, 1}},
        {{8.5f, 1, -3.0f}, {2, 2, 4}},
        {{0.5f, GreyBoxHouse::kUpperFloorY + 1, 2.5f}, {2, 2, 2}},
    };
    Transform& volumes = GreyBox::Node("BoxTriggers", &house).transform();
    for (int i = 0; i < 3; ++i) {
        GameObject& volume =
            GreyBox::Node("BoxTrigger_" + std::to_string(i + 1), &volumes, kVolumes[i].center);
        volume.AddComponent<engine::BoxCollider>(kVolumes[i].size).isTrigger = true;
        auto& trigger = volume.AddComponent<game::SpecialBoxTriggers>();
        trigger.index = i + 1;
        built.boxTriggers.emplace_back(trigger);
    }
}

constexpr const char* kDogAnimBools[] = {"Idle_Sleep_Loop", "Run_Forward_RM",   "Walk_Forward",
                                         "Standing_Idle",   "Idle_Crouch_Loop", "Dog_Attack",
                                         "Dog_Death"};
constexpr Vector3 kDogBed{9.5f, 0, -8.5f};
// After a catch in chapter one the game over puts the dog back at a fixed pose under its parent: the dog
// hangs under a holder that stands so that this pose is its bed, on the ground.
constexpr Vector3 kDogHolder = kDogBed - game::PlayerController::kDogResetLocalPosition;
// Round the house, clockwise from the back garden's north-east corner.
constexpr Vector3 kPatrolPoints[] = {{9, 0, 9}, {-13, 0, 9}, {-13, 0, -9}, {9, 0, -9}};

game::DogControler& BuildDog(Transform& garden) {
    Transform& holder = GreyBox::Node("GuardDogHolder", &garden, kDogHolder).transform();
    GameObject& body = GreyBox::Node("GuardDog", &holder, kDogBed - kDogHolder, {0, -90, 0});
    body.AddComponent<engine::MeshRenderer>().SetMaterial("DogFur");
    auto& animator = body.AddComponent<engine::Animator>();
    for (const char* name : kDogAnimBools) animator.SetBool(name, false);
    auto& agent = body.AddComponent<engine::NavMeshAgent>();
    agent.speed = game::DogControler::patrolSpeed;
    agent.angularSpeed = 240;
    // What catches the player: whatever "Player"-tagged body enters it.
    body.AddComponent<engine::SphereCollider>(0.5f, Vector3(0, 0.35f, 0)).isTrigger = true;
    auto& dog = body.AddComponent<game::DogControler>();
    dog.allAnimBoolsNames.assign(std::begin(kDogAnimBools), std::end(kDogAnimBools));
    Transform& patrol = GreyBox::Node("DogPatrol", &garden).transform();
    for (std::size_t i = 0; i < std::size(kPatrolPoints); ++i)
        dog.points.emplace_back(
            GreyBox::Node("DogPatrolPoint_" + std::to_string(i), &patrol, kPatrolPoints[i]).transform());
    return dog;
}

// The garden's hedges stand on the ground's edges, so that nobody walks or drops anything off the ground.
// They are thicker than the reach of what the hand holds beyond the player's capsule: an item dropped
// against a hedge comes out on the garden's side.
struct Hedge {
    const char* name;
    Vector3 center;
    Vector3 size;
};
constexpr Hedge kHedges[] = {
    {"Hedge_North", {-1.5f, 1.25f, 13.5f}, {29, 2.5f, 1}},
    {"Hedge_South", {-1.5f, 1.25f, -11.5f}, {29, 2.5f, 1}},
    {"Hedge_East", {12.5f, 1.25f, 1}, {1, 2.5f, 24}},
    {"Hedge_West", {-15.5f, 1.25f, 1}, {1, 2.5f, 24}},
};

void BuildGarden(Transform& house, HouseFixtures& built) {
    Transform& garden = GreyBox::Node("Garden", &house).transform();
    GreyBox::Box("GardenGround", &garden, {-1.5f, -0.25f, 1}, {29, 0.5f, 26}, "Grass");
    for (const Hedge& hedge : kHedges) GreyBox::Box(hedge.name, &garden, hedge.center, hedge.size, "Hedge");
    GreyBox::StandingBox("DogKennel", &garden, {10.5f, 0, -9.6f}, {1.2f, 1.0f, 1.0f}, "KennelWood");
    built.dog = &BuildDog(garden);
    GameObject& box = GreyBox::Node("DogStateBox", &garden, {-0.7f, 1, -5});
    box.AddComponent<engine::BoxCollider>(Vector3(3, 2, 1.2f)).isTrigger = true;
    built.dogStateBox = &box.AddComponent<game::DogStateComm>();
    built.dogStateBox->dogScript = built.dog;
}

}  // namespace

HouseFixtures BuildHouseFixtures(Transform& house) {
    HouseFixtures built;
    BuildDoors(house, built);
    BuildKitchenFixtures(house, built);
    BuildChestsOfDrawers(house, built);
    BuildLights(house, built);
    BuildPhone(house, built);
    BuildScriptSpots(house, built);
    BuildBoxTriggers(house, built);
    BuildGarden(house, built);
    return built;
}

void PlaceBoxTrigger(const HouseFixtures& fixtures, int index, const BoxTriggerPlace& place) {
    if (index < 1 || index > static_cast<int>(fixtures.boxTriggers.size())) return;
    game::SpecialBoxTriggers& volume = *fixtures.boxTriggers[static_cast<std::size_t>(index - 1)];
    volume.transform().SetPosition(place.center);
    volume.GetComponent<engine::BoxCollider>()->size = place.size;
}

}  // namespace scenes
