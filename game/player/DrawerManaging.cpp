/*
 * Accepts open and close calls and leaves isClosed as it was.
 */
#include "game/player/DrawerManaging.h"

namespace game {

void DrawerManaging::OpenTheDrawer() {}

void DrawerManaging::CloseTheDrawer() {}

}  // namespace game
