#pragma once
// The short names under which the interaction manager records what the player's hand holds. The pick, drop,
// prompt and placement code all compare against these, so they live in one place; a held baby has no name
// ("").
#include <string_view>

namespace game::HandNames {

inline constexpr std::string_view milkBottle = "milkBottle";
inline constexpr std::string_view colaDrink = "colaDrink";
inline constexpr std::string_view halloweenCake = "halloweenCake";
inline constexpr std::string_view meatSteack = "meatSteack";
inline constexpr std::string_view medecineBox = "medecineBox";
inline constexpr std::string_view screwDriver = "screwDriver";
inline constexpr std::string_view baseballBat = "baseballBat";
inline constexpr std::string_view secretCard = "secretCard";
inline constexpr std::string_view babyDiaper = "babyDiaper";
inline constexpr std::string_view bearToy = "bearToy";
inline constexpr std::string_view fireExtinguisher = "fireExtinguisher";
inline constexpr std::string_view littleMonster = "littleMonster";
inline constexpr std::string_view magicWand = "magicWand";
inline constexpr std::string_view none = "";

}  // namespace game::HandNames
