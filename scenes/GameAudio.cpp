/*
 * Keeps the sounds in one fixed table and registers each row with the audio catalogue, so a new
 * sound needs only a new row.
 */
#include "scenes/GameAudio.h"

#include "engine/audio/AudioCatalogue.h"

namespace scenes {
namespace {

struct Sound {
    const char* name;
    float length;
    // True for BabyCry and fireExtinguisho, which repeat until something stops them; the others
    // play once.
    bool loop;
};

constexpr Sound kSounds[] = {
    {"PickingItem", 0.4f, false},   {"BabyLaugh", 2.2f, false},      {"BabyCry", 6.0f, true},
    {"FartAfterEat", 1.3f, false},  {"DoorOPEN", 1.1f, false},       {"DoorCLOSE", 0.9f, false},
    {"HouseBell", 2.5f, false},     {"HorrorSurprise", 3.0f, false}, {"HorrorAlert", 2.0f, false},
    {"GlassBreaking", 1.2f, false}, {"dogBark", 1.0f, false},        {"littleCrack", 0.5f, false},
    {"SuperNatural", 4.0f, false},  {"fireExtinguisho", 3.5f, true}, {"Rumble2", 2.5f, false},
};

}  // namespace

void RegisterGameAudio() {
    for (const Sound& s : kSounds) engine::AudioCatalogue::Register(s.name, s.length, s.loop);
}

}  // namespace scenes
