/*
 * Keeps the items in a map by name. The static calls reach the running engine's catalogue through
 * AudioSystem::Current and hand over to Add and Get; without an engine they give false or nullptr.
 */
#include "engine/audio/AudioCatalogue.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

bool AudioCatalogue::Register(std::string_view name, float length, bool loop, float volume) {
    AudioSystem* system = AudioSystem::Current();
    return system && system->catalogue().Add(AudioItem{std::string(name), length, loop, volume});
}

const AudioItem* AudioCatalogue::Find(std::string_view name) {
    AudioSystem* system = AudioSystem::Current();
    return system ? system->catalogue().Get(name) : nullptr;
}

bool AudioCatalogue::Add(AudioItem item) {
    // The finite test is there for infinity, since a NaN already fails the comparison with 0.
    const bool lengthOk = std::isfinite(item.length) && item.length >= 0;
    const bool volumeOk = std::isfinite(item.volume) && item.volume >= 0;
    if (item.name.empty() || !lengthOk || !volumeOk) {
        Log::Error("Audio catalogue: item '" + item.name +
                   "' refused (it needs a name, a length and a volume of 0 or more)");
        return false;
    }
    // std::move only casts here, so the name is still intact when the map reads it as the key.
    items_[item.name] = std::move(item);
    return true;
}

const AudioItem* AudioCatalogue::Get(std::string_view name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : &it->second;
}

}  // namespace engine
