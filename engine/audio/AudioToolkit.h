#pragma once
// The game's audio toolkit: plays the named items of the audio catalogue globally, at a point or attached to
// a transform, with a volume factor (times the item's own volume), a delay and a start time into the item,
// all in seconds of game time; stops them by name. Every call is written to the audio log; nothing is played.
//
// An item sounds from the end of its delay for its length minus the start time, or until stopped if it loops.
// Stop(name) ends every sound of the item, delayed ones included, so a stop is never undone by a delay that
// runs out later. An unknown item is refused: an error in the engine log and a refused entry in the audio
// log.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Transform;

class AudioToolkit {
public:
    // Each returns false when the item was refused.
    static bool Play(std::string_view item, float volume = 1.0f, float delay = 0, float startTime = 0);
    static bool PlayAt(std::string_view item, const Vector3& position, float volume = 1.0f, float delay = 0,
                       float startTime = 0);
    static bool PlayAttached(std::string_view item, Transform& parent, float volume = 1.0f, float delay = 0,
                             float startTime = 0);
    // Logged even when nothing of the item sounds.
    static void Stop(std::string_view item);
    // Sounding now: past its delay and not yet ended.
    static bool IsPlaying(std::string_view item);
};

}  // namespace engine
