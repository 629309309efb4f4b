/*
 * Steps a computer through its states with colliders, a layer and flags: both colliders on at
 * first, playback handed to the room controller, then burning, then its unit hidden.
 */
#include "game/house/SecretPCManager.h"

#include "engine/physics/Collider.h"
#include "game/chapters/SecretRoomController.h"
#include "game/shared/Layers.h"

namespace game {

void SecretPCManager::SetColliderEnabled(const engine::Ref<engine::Collider>& collider, bool on) {
    // An unset collider is skipped.
    if (auto* c = collider.get()) c->SetEnabled(on);
}

void SecretPCManager::Start() {
    SetColliderEnabled(monitorCollider, true);
    SetColliderEnabled(computerCollider, true);
}

void SecretPCManager::PlayRecordedAudio() {
    gameObject().layer = Layers::defaultLayer;
    if (auto* room = secretRoomScript.get()) room->StartTimeLineForPlayer();
}

void SecretPCManager::OnAudioCutsceneFinished() {
    cantPlayRecordingAnymore = true;
}

void SecretPCManager::SetComputerOnFire() {
    computerIsBurning = true;
    // While it burns only the computer's collider stays on; OnFireEndedEvent turns that one off
    // too.
    SetColliderEnabled(monitorCollider, false);
    SetColliderEnabled(computerCollider, true);
    cantPlayRecordingAnymore = true;
}

void SecretPCManager::OnFireEndedEvent() {
    if (auto* unit = computerUnitObj.get()) unit->SetActive(false);
    SetColliderEnabled(computerCollider, false);
}

}  // namespace game
