/*
 * Using the switch leaves lightIsON and the scene's lights as they are.
 */
#include "game/player/LightSwitcherManaging.h"

namespace game {

void LightSwitcherManaging::SwitchLights() {}

}  // namespace game
