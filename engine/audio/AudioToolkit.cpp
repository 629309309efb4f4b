/*
 * Turns each play call into one request that looks the item up, works out its start and end in
 * game time, and hands a sound to the running engine's audio system. The volume and delay that
 * shape the sound also go into the audio log, so the two agree. Stopping and querying go by item
 * name and pick out no single sound. Without a running engine, calls return early and log no
 * entry.
 */
#include "engine/audio/AudioToolkit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Negative, infinite and NaN values give the fallback: a bad volume factor becomes 1, a bad delay
// 0. The isfinite test is needed because infinity passes the comparison with zero.
float NonNegative(float value, float fallback) {
    return std::isfinite(value) && value >= 0 ? value : fallback;
}

// One play request; `attached` is null unless the place is Attached.
bool Request(std::string_view name, AudioPlace place, const Vector3& position, Transform* attached,
             float volume, float delay, float startTime) {
    AudioSystem* system = AudioSystem::Current();
    if (!system) return false;
    AudioLogEntry entry;
    entry.item = std::string(name);
    entry.place = place;
    entry.position = position;
    if (attached) entry.object = attached->gameObject().name;
    entry.delay = NonNegative(delay, 0);
    entry.startTime = NonNegative(startTime, 0);
    const AudioItem* item = system->catalogue().Get(name);
    if (!item) {
        Log::Error("Audio: no item '" + entry.item + "' in the catalogue; it is not played");
        entry.event = AudioEvent::Refused;
        system->log().Add(std::move(entry));
        return false;
    }
    entry.volume = item->volume * NonNegative(volume, 1.0f);
    AudioSystem::Sound sound;
    sound.item = item->name;
    sound.place = place;
    sound.attached = Ref<Transform>(attached);
    sound.startsAt = Time::time() + entry.delay;
    // Requested at time 10 with delay 1 and start time 2, an item of length 3 sounds from 11 to
    // 12. A start time beyond the length gives an empty span, not an end before the start.
    sound.endsAt = item->loop ? std::numeric_limits<double>::infinity()
                              : sound.startsAt + std::max(0.0f, item->length - entry.startTime);
    sound.volume = entry.volume;
    system->AddSound(std::move(sound));
    system->log().Add(std::move(entry));
    return true;
}

}  // namespace

bool AudioToolkit::Play(std::string_view item, float volume, float delay, float startTime) {
    return Request(item, AudioPlace::Global, Vector3(0), nullptr, volume, delay, startTime);
}

bool AudioToolkit::PlayAt(std::string_view item, const Vector3& position, float volume, float delay,
                          float startTime) {
    return Request(item, AudioPlace::Position, position, nullptr, volume, delay, startTime);
}

bool AudioToolkit::PlayAttached(std::string_view item, Transform& parent, float volume, float delay,
                                float startTime) {
    // The parent's position is read once, for the log entry; the sound keeps only the reference to
    // the transform.
    return Request(item, AudioPlace::Attached, parent.position(), &parent, volume, delay, startTime);
}

void AudioToolkit::Stop(std::string_view item) {
    AudioSystem* system = AudioSystem::Current();
    if (!system) return;
    system->StopSounds(item);
    AudioLogEntry entry;
    entry.event = AudioEvent::Stop;
    entry.item = std::string(item);
    system->log().Add(std::move(entry));
}

bool AudioToolkit::IsPlaying(std::string_view item) {
    AudioSystem* system = AudioSystem::Current();
    return system && system->IsSounding(item);
}

}  // namespace engine
