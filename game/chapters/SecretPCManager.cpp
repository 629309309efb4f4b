/*
 * Lets the player start a recording at a computer and later put out the fire on it.
 * PlayRecordedAudio hands over to the secret room's timeline, OnAudioCutsceneFinished rules out a
 * replay, SetComputerOnFire makes the computer usable again, and OnFireEndedEvent removes it. Use
 * and PromptFor read the same flags, so a change to one usually needs the same change in the
 * other.
 */
#include "game/chapters/SecretPCManager.h"

#include "engine/physics/Collider.h"
#include "game/chapters/SceneThreeManager.h"
#include "game/chapters/SecretRoomController.h"
#include "game/items/ExtinguisherManaging.h"
#include "game/shared/HandNames.h"
#include "game/shared/Layers.h"

namespace game {

void SecretPCManager::SetColliderEnabled(const engine::Ref<engine::Collider>& collider, bool on) {
    if (auto* c = collider.get()) c->SetEnabled(on);
}

void SecretPCManager::Start() {
    SetColliderEnabled(monitorCollider, true);
    SetColliderEnabled(computerCollider, true);
}

void SecretPCManager::PlayRecordedAudio() {
    // Off the interactable layer at once, because cantPlayRecordingAnymore is set only when the
    // recording ends.
    gameObject().layer = Layers::defaultLayer;
    if (auto* room = secretRoomScript.get()) room->StartTimeLineForPlayer();
}

void SecretPCManager::OnAudioCutsceneFinished() {
    cantPlayRecordingAnymore = true;
}

// The recording took the computer off the interactable layer; burning, it must be found again, or the fire
// could never be put out.
void SecretPCManager::SetComputerOnFire() {
    computerIsBurning = true;
    gameObject().layer = Layers::interactable;
    SetColliderEnabled(monitorCollider, false);
    SetColliderEnabled(computerCollider, true);
    // Set here too, in case the fire starts before the recording has finished.
    cantPlayRecordingAnymore = true;
}

void SecretPCManager::OnFireEndedEvent() {
    if (auto* unit = computerUnitObj.get()) unit->SetActive(false);
    SetColliderEnabled(computerCollider, false);
}

Interactable::Used SecretPCManager::Use(Interactor& by, engine::GameObject& /*target*/) {
    const Hand& hand = by.hand();
    if (hand.Holds(HandNames::fireExtinguisher) && ComputerIsBurning()) {
        // The chapter runs the extinguishing; with no chapter the use still ends the frame.
        if (SceneThreeManager* chapter = SceneThreeManager::instance.get())
            chapter->TriggerFireShutDownEvt(*this, hand.Held<ExtinguisherManaging>());
        return Used::endsFrame;
    }
    // An extinguisher in hand does not prevent playing while nothing burns.
    if (!cantPlayRecordingAnymore && !fireIsBeingExtinguished && !ComputerIsBurning()) PlayRecordedAudio();
    // Counts as taken even when nothing was played.
    return Used::taken;
}

Interactable::Prompt SecretPCManager::PromptFor(const Hand& hand) const {
    if (hand.Holds(HandNames::fireExtinguisher) && ComputerIsBurning() && !fireIsBeingExtinguished)
        return Prompt::Shown("Shut down Fire");
    if (fireIsBeingExtinguished || cantPlayRecordingAnymore || ComputerIsBurning()) return Prompt::None();
    return Prompt::Shown("Play the Recording");
}

}  // namespace game
