/*
 * Tracks sounds purely as end times in game time: the play calls note when a sound will end, and
 * isPlaying compares that with the clock, so nothing has to run per frame. Both play calls pass
 * through Refused first, and Write logs the outcome. The main clip has one end time, which a new
 * Play overwrites, while each one-shot has its own.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
void AudioSource::Write(AudioEvent event, const std::string& item, float level) {
    AudioSystem* system = AudioSystem::Current();
    if (!system) return;
    AudioLogEntry entry;
    entry.event = event;
    entry.item = item;
    entry.place = AudioPlace::Source;
    entry.position = transform().position();
    entry.object = gameObject().name;
    entry.volume = level;
    system->log().Add(std::move(entry));
}

bool AudioSource::Refused(const AudioClip& sound, const char* what) {
    const char* why = !isActiveAndEnabled() ? "is not active and enabled"
                      : sound.empty()       ? "has no clip"
                                            : nullptr;
    if (!why) return false;
    Log::Warning(std::string("AudioSource on '") + name() + "' " + why + "; " + what + " refused");
    Write(AudioEvent::Refused, sound.name, volume);
    return true;
}

double AudioSource::EndOf(const AudioClip& sound) const {
    // A negative or non-finite length counts as 0, so such a sound is logged as played but is over
    // at once. At time 10, a length of 2.5 gives 12.5.
    const float length = std::isfinite(sound.length) ? std::max(sound.length, 0.0f) : 0.0f;
    return Time::time() + length;
}

void AudioSource::Play() {
    if (Refused(clip, "Play")) return;
    mainPlaying_ = true;
    mainEndsAt_ = loop ? std::numeric_limits<double>::infinity() : EndOf(clip);
    Write(AudioEvent::Play, clip.name, volume);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (Refused(oneShot, "PlayOneShot")) return;
    const double now = Time::time();
    // Without this, ended one-shots would pile up until the next stop or disable.
    std::erase_if(oneShotsEndAt_, [now](double end) { return now + kTimeTolerance >= end; });
    oneShotsEndAt_.push_back(EndOf(oneShot));
    const float scale = std::isfinite(volumeScale) && volumeScale >= 0 ? volumeScale : 1.0f;
    Write(AudioEvent::Play, oneShot.name, volume * scale);
}

void AudioSource::Stop() {
    // Only a source that sounds has something to stop: a stop of a silent one is no event of the audio log.
    const bool sounding = isPlaying();
    mainPlaying_ = false;
    oneShotsEndAt_.clear();
    if (sounding) Write(AudioEvent::Stop, clip.name, volume);
}

bool AudioSource::isPlaying() const {
    const double now = Time::time() + kTimeTolerance;
    // mainPlaying_ stays true after the clip runs out, so the end time has to decide.
    if (mainPlaying_ && now < mainEndsAt_) return true;
    return std::any_of(oneShotsEndAt_.begin(), oneShotsEndAt_.end(), [now](double end) { return now < end; });
}

void AudioSource::OnEnable() {
    // An empty clip is skipped here, as Play would log a warning and a refusal for it.
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() {
    if (isPlaying()) Stop();
    // Stop is skipped when every sound has already run out, but their leftover state still has to
    // go.
    mainPlaying_ = false;
    oneShotsEndAt_.clear();
}

}  // namespace engine
