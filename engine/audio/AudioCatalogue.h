#pragma once
// The named items the audio toolkit can play ("DoorOPEN", "PickingItem", ...), each with its length in
// seconds, whether it loops and its own volume. Scene builders (or the game's default list) register them;
// the catalogue belongs to the running engine, so every engine starts with an empty one.
#include <map>
#include <string>
#include <string_view>

namespace engine {

struct AudioItem {
    std::string name;
    float length = 0;
    bool loop = false;
    float volume = 1.0f;
};

class AudioCatalogue {
public:
    // Registers (or replaces) an item of the running engine's catalogue. A name that is empty or a length or
    // volume that is negative or no number is refused with an error.
    static bool Register(std::string_view name, float length, bool loop = false, float volume = 1.0f);
    // nullptr when the item is unknown; do not keep it across registrations.
    static const AudioItem* Find(std::string_view name);

    bool Add(AudioItem item);
    const AudioItem* Get(std::string_view name) const;
    std::size_t size() const { return items_.size(); }

private:
    std::map<std::string, AudioItem, std::less<>> items_;
};

}  // namespace engine
