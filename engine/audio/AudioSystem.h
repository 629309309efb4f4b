#pragma once
// The audio of the running engine: the catalogue of named items, the audio log and the toolkit's sounding (or
// delayed) items, which end after their length of game time unless they loop. Made on first use, it dies with
// its engine, so each engine starts with an empty catalogue and log. Sounds are not scene objects: global and
// positioned items go on across scene loads; an attached one ends with its transform.
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioCatalogue.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class AudioSystem final : public EngineSystem {
public:
    static constexpr int kOrder = 20;  // after tweens and timelines, whose callbacks may play or stop sounds
    int order() const override { return kOrder; }
    void Animate() override;

    // The running engine's system, made if need be; nullptr (and an error logged) when there is no engine.
    static AudioSystem* Current();

    AudioCatalogue& catalogue() { return catalogue_; }
    AudioLog& log() { return log_; }

    struct Sound {
        std::string item;
        AudioPlace place = AudioPlace::Global;
        Ref<Transform> attached;
        double startsAt = 0;
        double endsAt = std::numeric_limits<double>::infinity();
        float volume = 1.0f;
    };
    void AddSound(Sound sound) { sounds_.push_back(std::move(sound)); }
    // Ends every sound (delayed ones too) of the item; returns how many ended.
    int StopSounds(std::string_view item);
    bool IsSounding(std::string_view item) const;

private:
    static bool Sounding(const Sound& s, double now);

    AudioCatalogue catalogue_;
    AudioLog log_;
    std::vector<Sound> sounds_;
};

}  // namespace engine
