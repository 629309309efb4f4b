#include "game/player/PlayerController.h"

namespace game {

void PlayerController::Awake() {}

void PlayerController::Start() {}

void PlayerController::Update() {}

void PlayerController::OnTriggerEnter(engine::Collider& /*other*/) {}

void PlayerController::OnTriggerExit(engine::Collider& /*other*/) {}

void PlayerController::TriggerGameOver() {}

void PlayerController::DeclareCharValuesInGameChange() {}

void PlayerController::HandleLook() {}

void PlayerController::HandleMovement() {}

engine::Routine PlayerController::GameOverRoutine() {
    co_return;
}

engine::Routine PlayerController::RestartLevelRoutine() {
    co_return;
}

}  // namespace game
