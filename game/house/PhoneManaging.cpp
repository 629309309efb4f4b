/*
 * Runs the ring and the phone's clips through one audio source. ControlPhoneRing keeps the
 * animator flag, isRinging and looping in step, and answering ends the ring before it reports.
 * Start has to run first, as it fetches both components.
 */
#include "game/house/PhoneManaging.h"

#include "engine/audio/AudioSource.h"
#include "engine/presentation/Animator.h"
#include "game/shared/RunningChapter.h"

namespace game {

void PhoneManaging::Start() {
    audioSource = GetComponent<engine::AudioSource>();
    animator = GetComponent<engine::Animator>();
}

void PhoneManaging::ControlPhoneRing(bool ring) {
    animator->SetBool(ringAnimParam, ring);
    isRinging = ring;
    if (ring) {
        audioSource->loop = true;
        PlayClip(ringSong);
    } else {
        // Cleared so that a clip played later through PlayClip does not repeat.
        audioSource->loop = false;
        audioSource->Stop();
    }
}

void PhoneManaging::PlayClip(const engine::AudioClip& clip) {
    engine::AudioSource& speaker = *audioSource;
    speaker.Stop();
    speaker.clip = clip;
    speaker.Play();
}

void PhoneManaging::AnswerThePhoneCall() {
    // Stopping after the report could cut off a clip started in response to it.
    ControlPhoneRing(false);
    CheckLevelProgress();
}

void PhoneManaging::CheckLevelProgress() {
    RunningChapter::Report(1, 0, 0);
    RunningChapter::Report(1, 10, 0);
}

Interactable::Used PhoneManaging::Use(Interactor& /*by*/, engine::GameObject& /*target*/) {
    if (isRinging) AnswerThePhoneCall();
    return Used::taken;
}

}  // namespace game
