#pragma once
// The family house as grey boxes, shared by the chapter scenes. Two storeys on a 13 x 7.5 m footprint
// (x from -8 to 5, z from -3 to 4.5; ground floor at 0, upper floor at 2.54):
//   - kitchen (east, x > 0.5): the dining table "KitchenTable_02 (1)", the counter "KitchenDesk ForSteak"
//     and the baby's high chair;
//   - living room (middle): the sofa facing the television;
//   - nursery (west, x < -3.5): the changing table and the stairs along the south wall, climbing west;
//   - bedroom (upstairs, over the nursery): the little baby bed, reached from the top of the stairs.
// Doorways join the kitchen and the living room (x = 0.5, z 0 to 2) and the living room and the nursery
// (x = -3.5, z 1 to 2.5). The furniture stands where its component's fixed placement poses put the baby or
// the seated player, so that what the code places lands on the furniture. Walls, floors and steps are static
// boxes on the default layer; the furniture that the player uses is on the interactable layer. The doors,
// appliances, lights, script spots, trigger volumes, the garden and its guard dog are the house's fixtures
// (HouseFixtures.h).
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
