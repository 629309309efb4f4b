/*
 * Finds the running engine's audio system and tells from its list of sounds which items are heard
 * now, while Animate weeds out the finished ones.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
AudioSystem* AudioSystem::Current() {
    if (!Engine::HasCurrent()) {
        Log::Error("Audio: there is no engine");
        return nullptr;
    }
    return &Engine::Current().System<AudioSystem>();
}

bool AudioSystem::Sounding(const Sound& s, double now) {
    if (s.place == AudioPlace::Attached && !s.attached) return false;
    // The start counts as sounding and the end does not: a sound from 2 to 5 is heard at 2 and
    // silent at 5.
    return now + kTimeTolerance >= s.startsAt && now + kTimeTolerance < s.endsAt;
}

void AudioSystem::Animate() {
    const double now = Time::time();
    std::erase_if(sounds_, [now](const Sound& s) {
        return (s.place == AudioPlace::Attached && !s.attached) || now + kTimeTolerance >= s.endsAt;
    });
}

int AudioSystem::StopSounds(std::string_view item) {
    // Also removes and counts sounds whose start is still ahead.
    return static_cast<int>(std::erase_if(sounds_, [&](const Sound& s) { return s.item == item; }));
}

bool AudioSystem::IsSounding(std::string_view item) const {
    const double now = Time::time();
    // The times are checked again because ended sounds stay listed until the next Animate.
    return std::any_of(sounds_.begin(), sounds_.end(),
                       [&](const Sound& s) { return s.item == item && Sounding(s, now); });
}

}  // namespace engine
