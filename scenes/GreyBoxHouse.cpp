#include "scenes/GreyBoxHouse.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/presentation/MeshRenderer.h"
#include "game/chapters/GuestsTableManaging.h"
#include "game/house/BabyBedManaging.h"
#include "game/house/BabyChairManaging.h"
#include "game/house/ChangingTableManaging.h"
#include "game/house/KitchenDeskManaging.h"
#include "game/house/SofaManaging.h"
#include "scenes/GreyBox.h"
#include "scenes/SceneLayers.h"

namespace scenes {
namespace {

using engine::Vector3;

struct BoxSpec {
    const char* name;
    Vector3 center;
    Vector3 size;
};

// The floor point under a pose a component fixes (a piece of furniture stands under what it places).
constexpr Vector3 Under(const Vector3& pose) {
    return {pose.x, 0, pose.z};
}

// Floors, outer walls (both storeys) with the entry door's doorway in the south wall (x from -1.2 to -0.2)
// and the back door's in the east wall (z from -0.6 to 0.4), the ground floor's two partitions with their
// doorways, the upper floor with the opening over the stairs, the bedroom's wall with the doorway to the
// upstairs hall (z from 3 to 4), the gaming room's two walls with its doorway (x from 1.5 to 2.5) and the
// roof. The doors themselves are the fixtures' (HouseFixtures.h).
constexpr BoxSpec kShell[] = {
    {"GroundFloor", {-1.5f, -0.1f, 0.75f}, {13.4f, 0.2f, 7.9f}},
    {"Wall_South", {-4.7f, 2.5f, -3.1f}, {7.0f, 5.0f, 0.2f}},
    {"Wall_SouthEast", {2.5f, 2.5f, -3.1f}, {5.4f, 5.0f, 0.2f}},
    {"Wall_SouthOverDoor", {-0.7f, 3.55f, -3.1f}, {1.0f, 2.9f, 0.2f}},
    {"Wall_North", {-1.5f, 2.5f, 4.6f}, {13.4f, 5.0f, 0.2f}},
    {"Wall_West", {-8.1f, 2.5f, 0.75f}, {0.2f, 5.0f, 7.9f}},
    {"Wall_East", {5.1f, 2.5f, -1.9f}, {0.2f, 5.0f, 2.6f}},
    {"Wall_EastNorth", {5.1f, 2.5f, 2.55f}, {0.2f, 5.0f, 4.3f}},
    {"Wall_EastOverDoor", {5.1f, 3.55f, -0.1f}, {0.2f, 2.9f, 1.0f}},
    {"Wall_KitchenSouth", {0.5f, 1.17f, -1.5f}, {0.2f, 2.34f, 3.0f}},
    {"Wall_KitchenNorth", {0.5f, 1.17f, 3.25f}, {0.2f, 2.34f, 2.5f}},
    {"Wall_ChangingRoomSouth", {-3.5f, 1.17f, -1.0f}, {0.2f, 2.34f, 4.0f}},
    {"Wall_ChangingRoomNorth", {-3.5f, 1.17f, 3.5f}, {0.2f, 2.34f, 2.0f}},
    {"UpperFloor_Main", {0.4f, 2.44f, 0.75f}, {9.2f, 0.2f, 7.5f}},
    {"UpperFloor_Bedroom", {-6.1f, 2.44f, 1.25f}, {3.8f, 0.2f, 6.5f}},
    {"UpperFloor_Landing", {-7.78f, 2.44f, -2.5f}, {0.44f, 0.2f, 1.0f}},
    {"Wall_BedroomEast", {-3.5f, 3.77f, 0.0f}, {0.2f, 2.46f, 6.0f}},
    {"Wall_BedroomEastNorth", {-3.5f, 3.77f, 4.25f}, {0.2f, 2.46f, 0.5f}},
    {"Wall_BedroomEastOverDoor", {-3.5f, 4.82f, 3.5f}, {0.2f, 0.36f, 1.0f}},
    {"Wall_GamingRoomWest", {1.0f, 3.77f, -1.95f}, {0.2f, 2.46f, 2.1f}},
    {"Wall_GamingRoomNorthWest", {1.3f, 3.77f, -1.0f}, {0.4f, 2.46f, 0.2f}},
    {"Wall_GamingRoomNorthEast", {3.75f, 3.77f, -1.0f}, {2.5f, 2.46f, 0.2f}},
    {"Wall_GamingRoomOverDoor", {2.0f, 4.82f, -1.0f}, {1.0f, 0.36f, 0.2f}},
    {"Roof", {-1.5f, 5.1f, 0.75f}, {13.4f, 0.2f, 7.9f}},
};

// The stairs: twelve solid steps along the south wall (z from -3 to -2), climbing west from x = -4.2 to the
// landing at the upper floor. Each rise (0.21 m) is below the character controller's step height and the
// slope (37 degrees) below its slope limit.
constexpr int kStepCount = 12;
constexpr float kStairFootX = -4.2f;
constexpr float kStepTread = 0.28f;
constexpr float kStairZ = -2.5f;
constexpr float kStairWidth = 1.0f;

void BuildShell(engine::Transform& house) {
    engine::Transform& shell = GreyBox::Node("Shell", &house).transform();
    for (const BoxSpec& box : kShell) GreyBox::Box(box.name, &shell, box.center, box.size);
}

engine::GameObject& BuildStairs(engine::Transform& house) {
    engine::Transform& stairs = GreyBox::Node("Stairs", &house).transform();
    const float rise = GreyBoxHouse::kUpperFloorY / kStepCount;
    for (int i = 0; i < kStepCount; ++i) {
        const float top = rise * static_cast<float>(i + 1);
        const float x = kStairFootX - kStepTread * (static_cast<float>(i) + 0.5f);
        GreyBox::Box("Step_" + std::to_string(i + 1), &stairs, {x, top / 2, kStairZ},
                     {kStepTread, top, kStairWidth});
    }
    // The footsteps quicken while the player is inside this volume.
    const float run = kStepTread * kStepCount;
    engine::GameObject& trigger =
        GreyBox::Node("StairsTrigger", &stairs, {kStairFootX - run / 2, 1.75f, kStairZ});
    trigger.tag = SceneLayers::stairsTag;
    auto& volume = trigger.AddComponent<engine::BoxCollider>(Vector3(run, 3.5f, kStairWidth));
    volume.isTrigger = true;
    return trigger;
}

void BuildKitchen(engine::Transform& house, GreyBoxHouse& built) {
    engine::Transform& kitchen = GreyBox::Node("Kitchen", &house).transform();
    built.diningTable =
        &GreyBox::StandingBox("KitchenTable_02 (1)", &kitchen, {3.2f, 0, -1.5f}, {1.4f, 0.75f, 0.8f})
             .gameObject();
    built.diningTable->AddComponent<game::GuestsTableManaging>();
    // The counter's origin is on its top: the steak put on it sits just above that origin, in its local
    // space.
    constexpr engine::Vector3 kDeskSize{0.6f, 0.9f, 2.0f};
    engine::GameObject& desk = GreyBox::Node("KitchenDesk ForSteak", &kitchen, {4.7f, kDeskSize.y, 2.0f});
    desk.AddComponent<engine::MeshRenderer>().SetMaterial(GreyBox::kGreyMaterial);
    desk.AddComponent<engine::BoxCollider>(kDeskSize, engine::Vector3(0, -kDeskSize.y / 2, 0));
    desk.AddComponent<game::KitchenDeskManaging>();
    built.kitchenDesk = &desk;
    // The seat is low enough for a seated baby (placed 0.535 up) to rise above it, so that the look-at ray
    // finds the baby before the chair.
    auto& chair = GreyBox::StandingBox("BabyHighChair", &kitchen,
                                       Under(game::BabyChairManaging::babyPosition), {0.45f, 0.5f, 0.45f});
    chair.gameObject().layer = SceneLayers::interactable;
    built.highChair = &chair.gameObject().AddComponent<game::BabyChairManaging>();
}

void BuildLivingRoom(engine::Transform& house, GreyBoxHouse& built) {
    engine::Transform& living = GreyBox::Node("LivingRoom", &house).transform();
    // The seat's front edge meets the seated player's capsule (seat position z = 2.8, radius 0.3).
    auto& sofa = GreyBox::StandingBox("Sofa", &living, {-1.65f, 0, 3.45f}, {2.0f, 0.45f, 0.7f}, "SofaFabric");
    sofa.gameObject().layer = SceneLayers::interactable;
    built.sofa = &sofa.gameObject().AddComponent<game::SofaManaging>();
    GreyBox::Box("SofaBack", &sofa.transform(), {0, 0.7f, 0.28f}, {2.0f, 0.5f, 0.15f}, "SofaFabric");
    auto& stand = GreyBox::StandingBox("TVStand", &living, {-1.65f, 0, -0.5f}, {1.4f, 0.6f, 0.4f});
    GreyBox::Box("TVScreen", &stand.transform(), {0, 0.95f, 0}, {1.2f, 0.7f, 0.08f}, "TVScreen");
    GreyBox::Node("PlayMat", &living, {-2.9f, 0, 3.45f});
}

void BuildChangingRoom(engine::Transform& house, GreyBoxHouse& built) {
    engine::Transform& room = GreyBox::Node("ChangingRoom", &house).transform();
    auto& table = GreyBox::StandingBox("ChangingTable", &room,
                                       Under(game::ChangingTableManaging::babyPosition), {0.6f, 0.9f, 1.0f});
    table.gameObject().layer = SceneLayers::interactable;
    built.changingTable = &table.gameObject().AddComponent<game::ChangingTableManaging>();
}

void BuildBedroom(engine::Transform& house, GreyBoxHouse& built) {
    engine::Transform& bedroom =
        GreyBox::Node("Bedroom", &house, {0, GreyBoxHouse::kUpperFloorY, 0}).transform();
    // A low cot: the laid baby (0.41 m above the floor) lies on its mattress.
    auto& bed = GreyBox::StandingBox("BabyBed", &bedroom, Under(game::BabyBedManaging::babyPosition),
                                     {0.7f, 0.4f, 1.2f}, "CotWood");
    bed.gameObject().layer = SceneLayers::interactable;
    built.babyBed = &bed.gameObject().AddComponent<game::BabyBedManaging>();
}

// The gaming room: the desk with its computer against the east wall, the low shelf against the south wall.
void BuildGamingRoom(engine::Transform& house) {
    engine::Transform& room =
        GreyBox::Node("GamingRoom", &house, {0, GreyBoxHouse::kUpperFloorY, 0}).transform();
    auto& desk = GreyBox::StandingBox("GamingDesk", &room, {4.6f, 0, -2.05f}, {0.7f, 0.75f, 1.2f}, "Wood");
    GreyBox::Box("GamingComputer", &desk.transform(), {0.15f, 0.95f, 0}, {0.12f, 0.4f, 0.6f}, "Screen");
    const Vector3 shelfTop = GreyBoxHouse::kGamingShelfTop;
    GreyBox::StandingBox("GamingShelf", &room, {shelfTop.x, 0, shelfTop.z},
                         {1.2f, shelfTop.y - GreyBoxHouse::kUpperFloorY, 0.4f}, "Wood");
}

bool Holds(const GreyBoxHouse::Room& room, const Vector3& p) {
    return p.x >= room.min.x && p.x <= room.max.x && p.y >= room.min.y && p.y <= room.max.y &&
           p.z >= room.min.z && p.z <= room.max.z;
}

// The house's outer walls' outer faces.
constexpr GreyBoxHouse::Room kFootprint{"house", {-8.2f, -0.5f, -3.2f}, {5.2f, 5.2f, 4.7f}};

}  // namespace

const char* GreyBoxHouse::RoomAt(const Vector3& point) {
    for (const Room& room : kRooms)
        if (Holds(room, point)) return room.name;
    if (Holds(kFootprint, point)) return nullptr;
    return Holds(kGarden, point) ? kGarden.name : nullptr;
}

GreyBoxHouse BuildGreyBoxHouse() {
    GreyBoxHouse built;
    engine::Transform& house = GreyBox::Node("House", nullptr).transform();
    built.root = &house;
    BuildShell(house);
    built.stairsTrigger = &BuildStairs(house);
    BuildKitchen(house, built);
    BuildLivingRoom(house, built);
    BuildChangingRoom(house, built);
    BuildBedroom(house, built);
    BuildGamingRoom(house);
    built.fixtures = BuildHouseFixtures(house);
    return built;
}

}  // namespace scenes
