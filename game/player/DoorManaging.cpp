/*
 * Accepts open and close calls and returns without changing any state.
 */
#include "game/player/DoorManaging.h"

namespace game {

void DoorManaging::OpenTheDoor() {}

void DoorManaging::CloseThedoor() {}

}  // namespace game
