#pragma once
// A speaker on an object (the phone's handset, the player's footsteps, a fire alarm): one main clip that Play
// starts (again from its beginning if it sounds), plus any number of one-shots that overlap it and each
// other. Sounds end after their clip's length of game time; a main clip played with `loop` on sounds until
// stopped
// (`loop` is read when Play starts it). Stop ends the main clip and the one-shots. Deactivating the object or
// disabling the source ends its sounds, and a source that is not active and enabled refuses to play, with a
// warning. Every play and stop is written to the audio log; nothing is played.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource final : public Component {
    NV_COMPONENT(AudioSource, Component)

public:
    static void RegisterMethods(MethodRegistrar<AudioSource>& m) {
        m.Bind(NV_METHOD(Play));
        m.Bind(NV_METHOD(Stop));
    }

    AudioSource() = default;

    AudioClip clip;
    bool loop = false;
    float volume = 1.0f;
    // Off unless the scene says so; when on, the clip starts each time the source becomes active and enabled.
    bool playOnAwake = false;

    void Play();
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    void Stop();
    // The main clip or a one-shot sounds.
    bool isPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Refused(const AudioClip& sound, const char* what);
    void Write(AudioEvent event, const std::string& item, float level);
    double EndOf(const AudioClip& sound) const;

    bool mainPlaying_ = false;
    double mainEndsAt_ = 0;
    std::vector<double> oneShotsEndAt_;
};

}  // namespace engine
