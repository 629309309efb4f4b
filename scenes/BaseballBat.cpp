/*
 * Lays the bat on the gaming shelf as a carried thing and turns it lengthwise.
 */
#include "scenes/BaseballBat.h"

#include "engine/core/Transform.h"
#include "game/items/BaseBatManaging.h"
#include "scenes/CarriedThing.h"
#include "scenes/GreyBoxHouse.h"

namespace scenes {

game::BaseBatManaging& BuildBaseballBat(const GreyBoxHouse& house) {
    constexpr engine::Vector3 kSize{0.08f, 0.08f, 0.8f};
    // Raised by half its height, 0.08 / 2 = 0.04 m, so that it rests on the shelf.
    auto& bat = CarriedThing<game::BaseBatManaging>(
        "BaseballBat", house.root.get(), GreyBoxHouse::kGamingShelfTop + engine::Vector3(0, kSize.y / 2, 0),
        kSize, "BatWood");
    bat.transform().SetLocalEulerAngles({0, 90, 0});  // along the shelf
    return bat;
}

}  // namespace scenes
