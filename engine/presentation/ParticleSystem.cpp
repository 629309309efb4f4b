/*
 * Works out from game time whether an effect still plays, so no per-frame update is needed.
 */
#include "engine/presentation/ParticleSystem.h"

#include "engine/core/Time.h"

namespace engine {
void ParticleSystem::Play() {
    if (isPlaying()) return;
    playing_ = true;
    startedAt_ = Time::time();
    ++playCount_;
}

bool ParticleSystem::isPlaying() const {
    // playing_ stays true after a timed run ends.
    if (!playing_) return false;
    return !duration || Time::time() - startedAt_ + kTimeTolerance < static_cast<double>(*duration);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

}  // namespace engine
