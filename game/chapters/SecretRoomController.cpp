#include "game/chapters/SecretRoomController.h"

namespace game {

void SecretRoomController::TriggerWhenExtinguisherIsPickedEvt() {}

}  // namespace game
