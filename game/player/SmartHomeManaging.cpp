/*
 * Using the panel leaves the intensity of the lights unchanged.
 */
#include "game/player/SmartHomeManaging.h"

namespace game {

void SmartHomeManaging::SwitchHomeLightsState() {}

}  // namespace game
