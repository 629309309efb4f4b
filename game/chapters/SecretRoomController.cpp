/*
 * Relays the secret room's events to its computer, its exit door and its props. The guard against
 * a second fire rests on the computer's own flag, the guard against a second unlock on
 * exitDoorUnlocked. References are tested before use, so an unassigned prop is skipped and the
 * other steps still run; only the start of the fire is dropped as a whole when there is no
 * computer.
 */
#include "game/chapters/SecretRoomController.h"

#include "engine/audio/AudioSource.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/PlayableDirector.h"
#include "game/chapters/SecretPCManager.h"
#include "game/chapters/TheSecretDoor.h"
#include "game/player/PlayerController.h"
#include "game/shared/Layers.h"
#include "game/shared/RunningChapter.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->SetActive(shown);
}

void SetBlocked(bool blocked) {
    if (auto* player = PlayerController::instance.get()) player->blockPlayer = blocked;
}
}  // namespace

void SecretRoomController::OnEnable() {
    if (!instance) instance = engine::Ref<SecretRoomController>(*this);
}

void SecretRoomController::InitiateRoomSetup() {
    // On the default layer the look-at ray does not find the wand, so it can be seen but not
    // picked.
    if (auto* wand = magicWandGO.get()) wand->layer = Layers::defaultLayer;
    Show(drawersParentGO, false);
    Show(fireExtinguisher, false);
    if (auto* door = exitDoor.get()) door->accessIsON = false;
}

void SecretRoomController::StartTimeLineForPlayer() {
    // Within this class only HandleTimeLineEndedEvt lifts the block, so the cut scene has to send
    // its end signal.
    SetBlocked(true);
    if (auto* director = cutSceneOne.get()) director->Play();
}

void SecretRoomController::ShowUpTheOtherElements() {
    Show(drawersParentGO, true);
    Show(fireExtinguisher, true);
}

void SecretRoomController::HandleTimeLineEndedEvt() {
    if (auto* pc = computerPcManager.get()) pc->OnAudioCutsceneFinished();
    SetBlocked(false);
    Show(recordingUIGO, false);
    RunningChapter::ReportTo(3, 3, 0);
}

// A second pick (after a drop, or once the fire is out) would start the alarm over and light a computer
// already put out.
void SecretRoomController::TriggerWhenExtinguisherIsPickedEvt() {
    SecretPCManager* pc = computerPcManager.get();
    if (!pc || pc->ComputerIsBurning()) return;
    if (auto* fire = fireVFX.get()) fire->Play();
    if (auto* alarm = fireAlarmPlayer.get()) alarm->Play();
    pc->SetComputerOnFire();
}

void SecretRoomController::TriggerFireEnded() {
    if (auto* pc = computerPcManager.get()) pc->OnFireEndedEvent();
    if (auto* fire = fireVFX.get()) fire->Stop();
    if (auto* alarm = fireAlarmPlayer.get()) alarm->Stop();
}

void SecretRoomController::TriggerWhenMagicWandIsPicked() {
    // After the first pick, later calls leave the door's accessIsON as it stands.
    if (exitDoorUnlocked) return;
    exitDoorUnlocked = true;
    if (auto* door = exitDoor.get()) door->accessIsON = true;
}

}  // namespace game
