#pragma once
// The baseball bat as chapters two and three lay it out: lying along the gaming room's low shelf, where
// chapter two's hint says the weapon is.
namespace game {
class BaseBatManaging;
}

namespace scenes {

struct GreyBoxHouse;

game::BaseBatManaging& BuildBaseballBat(const GreyBoxHouse& house);

}  // namespace scenes
