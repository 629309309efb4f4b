#pragma once
// A sound as an audio source holds it: a name (what the log and the console show) and its length in seconds.
#include <string>
#include <utility>

namespace engine {

struct AudioClip {
    AudioClip() = default;
    AudioClip(std::string n, float seconds) : name(std::move(n)), length(seconds) {}

    std::string name;
    float length = 0;

    bool empty() const { return name.empty(); }
    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

}  // namespace engine
