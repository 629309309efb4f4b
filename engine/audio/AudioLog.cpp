/*
 * Appends audio events to a list in memory, passes each to an optional listener and turns entries
 * into text. The static calls look up the running engine's log anew each time; without an engine
 * they read as empty or do nothing. Dropped entries plus stored ones add up to every entry ever
 * added, since Add and Clear both count what they remove.
 */
#include "engine/audio/AudioLog.h"

#include <algorithm>
#include <sstream>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

const std::vector<AudioLogEntry>& AudioLog::Entries() {
    // Static, because the returned reference must outlive the call.
    static const std::vector<AudioLogEntry> none;
    AudioSystem* system = AudioSystem::Current();
    return system ? system->log().entries() : none;
}

bool AudioLog::Played(std::string_view item) {
    const auto& entries = Entries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const AudioLogEntry& e) { return e.event == AudioEvent::Play && e.item == item; });
}

std::size_t AudioLog::Dropped() {
    AudioSystem* system = AudioSystem::Current();
    return system ? system->log().dropped_ : 0;
}

void AudioLog::Clear() {
    if (AudioSystem* system = AudioSystem::Current()) {
        // Counted before the clear, which sets the size to 0.
        system->log().dropped_ += system->log().entries_.size();
        system->log().entries_.clear();
    }
}

void AudioLog::SetListener(Listener listener) {
    if (AudioSystem* system = AudioSystem::Current()) system->log().listener_ = std::move(listener);
}

void AudioLog::Add(AudioLogEntry entry) {
    entry.frame = Time::frameCount();
    entry.time = Time::time();
    // Dropping half at once spares shifting the whole vector for every later entry: at 100,000
    // entries the oldest 50,000 go, and the new one makes 50,001.
    if (entries_.size() >= kMaxEntries) {
        entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(kMaxEntries / 2));
        dropped_ += kMaxEntries / 2;
    }
    entries_.push_back(std::move(entry));
    if (!listener_) return;
    // Copies: the listener may replace itself, or play a sound and so grow the list under its entry.
    auto listener = listener_;
    const AudioLogEntry written = entries_.back();
    Engine::Guard("audio log listener", [&] { listener(written); });
}

std::string Describe(const AudioLogEntry& e) {
    // Indexed by the event's number, so the order must match AudioEvent: Stop is 1 and gives
    // "stop".
    static const char* const events[] = {"play", "stop", "refused"};
    std::ostringstream out;
    out << events[static_cast<int>(e.event)] << ' ' << (e.item.empty() ? "(no name)" : e.item);
    switch (e.place) {
        case AudioPlace::Global:
            break;
        case AudioPlace::Position:
            out << " at (" << e.position.x << ", " << e.position.y << ", " << e.position.z << ')';
            break;
        case AudioPlace::Attached:
            out << " on " << e.object;
            break;
        case AudioPlace::Source:
            out << " from " << e.object;
            break;
    }
    if (e.event == AudioEvent::Play) {
        out << " volume " << e.volume;
        if (e.delay > 0) out << " delay " << e.delay;
        if (e.startTime > 0) out << " from " << e.startTime << " s";
    }
    return out.str();
}

}  // namespace engine
