#pragma once
// The record of everything the game asked to hear: each play, stop and refused play of the audio toolkit and
// of audio sources, in order, with the frame, the game time, where it sounds and at what volume. Nothing is
// played; tests and the console read this. The log belongs to the running engine (a new engine starts an
// empty one) and keeps its last kMaxEntries entries.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class AudioEvent { Play, Stop, Refused };

// Global: no place. Position: at a fixed point. Attached: follows a transform. Source: an AudioSource's
// object.
enum class AudioPlace { Global, Position, Attached, Source };

struct AudioLogEntry {
    std::uint64_t frame = 0;
    double time = 0;
    AudioEvent event = AudioEvent::Play;
    std::string item;  // toolkit item or clip name
    AudioPlace place = AudioPlace::Global;
    Vector3 position{0, 0, 0};  // for Position
    std::string object;         // for Attached and Source: the object's name
    float volume = 1.0f;
    float delay = 0;
    float startTime = 0;
};

class AudioLog {
public:
    static constexpr std::size_t kMaxEntries = 100000;
    using Listener = std::function<void(const AudioLogEntry&)>;

    // The running engine's log (empty when there is no engine).
    static const std::vector<AudioLogEntry>& Entries();
    // Whether `item` was played (not refused) since the engine started or the log was cleared.
    static bool Played(std::string_view item);
    static std::size_t Dropped();
    // Empties the log; the cleared entries count as dropped.
    static void Clear();
    // Sees each new entry as it is written (the console prints them); replaces the previous listener.
    static void SetListener(Listener listener);

    // Stamps the entry with the frame and game time and appends it.
    void Add(AudioLogEntry entry);
    const std::vector<AudioLogEntry>& entries() const { return entries_; }

private:
    std::vector<AudioLogEntry> entries_;
    std::size_t dropped_ = 0;
    Listener listener_;
};

// "play DoorOPEN at (1, 0, 2) volume 1", as the console prints it.
std::string Describe(const AudioLogEntry& entry);

}  // namespace engine
