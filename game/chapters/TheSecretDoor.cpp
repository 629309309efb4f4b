#include "game/chapters/TheSecretDoor.h"

namespace game {

void TheSecretDoor::GoToTheSecretRoom() {}

}  // namespace game
