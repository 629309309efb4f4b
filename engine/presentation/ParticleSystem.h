#pragma once
// A particle effect (smoke, sparks, a spray): only whether it plays. Play starts it (a playing system goes
// on); with a `duration` it stops by itself after that many seconds of game time, without one it plays until
// Stop. Deactivating its object stops it, so hiding and showing an effect before Play restarts it from the
// beginning.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"

namespace engine {

class ParticleSystem final : public Component {
    NV_COMPONENT(ParticleSystem, Component)

public:
    static void RegisterMethods(MethodRegistrar<ParticleSystem>& m) {
        m.Bind(NV_METHOD(Play));
        m.Bind(NV_METHOD(Stop));
    }

    ParticleSystem() = default;

    std::optional<float> duration;
    // Off unless the scene says so: effects play when the game asks for them.
    bool playOnAwake = false;

    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const;
    // How many times it was started, for tests and the console.
    int playCount() const { return playCount_; }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    bool playing_ = false;
    double startedAt_ = 0;
    int playCount_ = 0;
};

}  // namespace engine
