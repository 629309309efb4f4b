#pragma once
// The family house as grey boxes, shared by the chapter scenes. Two storeys on a 13 x 7.5 m footprint
// (x from -8 to 5, z from -3 to 4.5; ground floor at 0, upper floor at 2.54), named as the game's texts
// name them (`kRooms`):
//   - kitchen (east, x > 0.5): the dining table "KitchenTable_02 (1)", the counter "KitchenDesk ForSteak"
//     and the baby's high chair;
//   - living room (middle): the sofa facing the television;
//   - changing room (west, x < -3.5): the changing table, a chest of drawers "ChangingRoomDrawers" against
//     the north wall, and the stairs along the south wall, climbing west;
//   - bedroom (upstairs, over the changing room): the little baby bed and a chest of drawers "BedroomDrawers"
//     against the north wall, reached from the top of the stairs;
//   - upstairs hall (the rest of the upper floor), through the bedroom's door;
//   - gaming room (upstairs, walled off in the hall's south-east corner, x > 1, z < -1, its doorway in its
//     north wall at x 1.5 to 2.5): the desk with the computer "GamingComputer" by the east wall and a low
//     shelf by the south wall, where the chapters lay the baseball bat.
// Doorways join the kitchen and the living room (x = 0.5, z 0 to 2) and the living room and the changing
// room (x = -3.5, z 1 to 2.5). The furniture stands where its component's fixed placement poses put the baby
// or the seated player, so that what the code places lands on the furniture. Walls, floors and steps are
// static boxes on the default layer; the furniture that the player uses is on the interactable layer. The
// doors, the drawers, appliances, lights, script spots, trigger volumes, the garden and its guard dog are the
// house's fixtures (HouseFixtures.h).
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "scenes/HouseFixtures.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class BabyBedManaging;
class BabyChairManaging;
class ChangingTableManaging;
class SofaManaging;
}  // namespace game

namespace scenes {

struct GreyBoxHouse {
    static constexpr float kUpperFloorY = 2.54f;
    // Where the tutorial's player starts: in the living room, facing the kitchen.
    static constexpr engine::Vector3 kPlayerStart{-1.2f, 0.76f, 1.2f};
    static constexpr float kPlayerStartYaw = 90;
    // On the dining table, where the milk bottle stands.
    static constexpr engine::Vector3 kDiningTableTop{3.0f, 0.75f, -1.35f};
    // The play mat in the living room's north-west corner, where babies sit on the floor.
    static constexpr engine::Vector3 kPlayMatSpots[2] = {{-2.95f, 0.12f, 3.85f}, {-2.9f, 0.12f, 3.05f}};
    // On the gaming room's low shelf, where a thing lies along the wall.
    static constexpr engine::Vector3 kGamingShelfTop{2.6f, kUpperFloorY + 0.4f, -2.78f};

    // A room as the game's texts name it: the space it holds, in the house's space.
    struct Room {
        const char* name;
        engine::Vector3 min;
        engine::Vector3 max;
    };
    // The gaming room first: it is walled off inside the upstairs hall's box.
    static constexpr Room kRooms[] = {
        {"kitchen", {0.6f, 0, -3.0f}, {5.0f, 2.34f, 4.5f}},
        {"living room", {-3.4f, 0, -3.0f}, {0.4f, 2.34f, 4.5f}},
        {"changing room", {-8.0f, 0, -3.0f}, {-3.6f, 2.34f, 4.5f}},
        {"bedroom", {-8.0f, kUpperFloorY, -3.0f}, {-3.6f, 5.0f, 4.5f}},
        {"gaming room", {1.1f, kUpperFloorY, -3.0f}, {5.0f, 5.0f, -1.1f}},
        {"upstairs hall", {-3.4f, kUpperFloorY, -3.0f}, {5.0f, 5.0f, 4.5f}},
    };
    // The garden: the ground inside its hedges, round the house.
    static constexpr Room kGarden{"garden", {-15.0f, -0.5f, -11.0f}, {12.0f, 3.0f, 13.0f}};

    // The name of the room (or "garden") that holds `point`; nullptr inside a wall or beyond the hedges.
    static const char* RoomAt(const engine::Vector3& point);

    engine::Ref<engine::Transform> root;
    engine::Ref<engine::GameObject> diningTable;  // "KitchenTable_02 (1)"
    engine::Ref<engine::GameObject> kitchenDesk;  // "KitchenDesk ForSteak"
    engine::Ref<game::BabyChairManaging> highChair;
    engine::Ref<game::ChangingTableManaging> changingTable;
    engine::Ref<game::BabyBedManaging> babyBed;
    engine::Ref<game::SofaManaging> sofa;
    engine::Ref<engine::GameObject> stairsTrigger;  // tagged "EscaliersTrigger"
    HouseFixtures fixtures;
};

GreyBoxHouse BuildGreyBoxHouse();

}  // namespace scenes
