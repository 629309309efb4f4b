#include "game/chapters/SecretRoomController.h"

namespace game {

void SecretRoomController::OnEnable() {
    if (!instance) instance = engine::Ref<SecretRoomController>(*this);
}

void SecretRoomController::TriggerWhenExtinguisherIsPickedEvt() {}

void SecretRoomController::StartTimeLineForPlayer() {
    // The recording's cut scene comes with the secret room.
}

}  // namespace game
