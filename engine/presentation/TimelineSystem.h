#pragma once
// Advances what plays on a time line, in the frame phase for tweens and timelines, after the tweens: the
// playing directors and the animators' clips. Directors and animators enrol themselves when they start a
// play; those that stopped or were destroyed drop out.
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class PlayableDirector;
class Animator;

class TimelineSystem final : public EngineSystem {
public:
    static constexpr int kOrder = 10;
    int order() const override { return kOrder; }
    void Animate() override;

    void Track(PlayableDirector& director);
    void Track(Animator& animator);
    int playingDirectorCount() const;

private:
    std::vector<Ref<PlayableDirector>> directors_;
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
