#pragma once
// The game-services package's configured achievements. None has a name in this game, so an achievement is
// written as its plain decimal number.
namespace game {

enum class AchievementId : int {};

}  // namespace game
