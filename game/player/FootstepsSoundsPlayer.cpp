/*
 * Adds up the time walked and plays a random step clip whenever the interval for flat ground or
 * stairs is full. Start looks up the player and the audio source on the same object, and Update
 * does nothing without the player.
 */
#include "game/player/FootstepsSoundsPlayer.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/player/PlayerController.h"

namespace game {

namespace {
constexpr float kFlatInterval = 0.75f;
constexpr float kStairsInterval = 0.25f;
}  // namespace

void FootstepsSoundsPlayer::Start() {
    playerController = GetComponent<PlayerController>();
    footstepsSource = GetComponent<engine::AudioSource>();
}

void FootstepsSoundsPlayer::Update() {
    const PlayerController* player = playerController.get();
    if (!player || !player->playerIsWalking) return;
    stepTimer += engine::Time::deltaTime();
    const float interval = player->playerIsWalkingVerticaly ? kStairsInterval : kFlatInterval;
    if (stepTimer < interval) return;
    // The remainder is kept so that the rhythm does not drift: 0.80 s on flat ground leaves 0.05
    // s. Stepping onto stairs with 0.70 s gives one step, not two, and leaves 0.20 s.
    stepTimer = std::fmod(stepTimer, interval);
    // Clip 0 is never played, so a step needs at least two clips; with fewer the steps stay silent.
    const int count = static_cast<int>(footSteps.size());
    if (count < 2) return;
    const int index = engine::Random::Range(1, count);
    if (auto* source = footstepsSource.get()) source->PlayOneShot(footSteps[static_cast<std::size_t>(index)]);
}

}  // namespace game
