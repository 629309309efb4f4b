#pragma once
// What the console reads of the game's own state, for the screen and for `expect prompt`, `expect hand`,
// `turn` and `look`. The game implements it over the interaction manager and the player controller; the
// defaults stand for a scene without a player.
#include <string>

namespace app {

class ScreenProbe {
public:
    virtual ~ScreenProbe() = default;
    // The interaction prompt under the crosshair ("Open the Door"); "" when there is none.
    virtual std::string prompt() const { return ""; }
    // The hand name of what the player holds ("milkBottle"); "" when the hand is empty.
    virtual std::string hand() const { return ""; }
    // Degrees per second per unit of look axis of the current player; 0 when there is no player.
    virtual float lookSensitivity() const { return 0; }
};

}  // namespace app
