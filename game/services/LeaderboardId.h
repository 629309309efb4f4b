#pragma once
// The game-services package's configured leaderboards. None has a name in this game, so a leaderboard is
// written as its plain decimal number.
namespace game {

enum class LeaderboardId : int {};

}  // namespace game
