#pragma once
// Footstep sounds of the player, on the player object: while the player walks, a random step clip plays once
// every 0.75 s, every 0.25 s on stairs. The timer only runs while walking, so a step that was nearly due when
// the player stopped comes soon after walking resumes. Clip 0 of `footSteps` is never played.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class PlayerController;

class FootstepsSoundsPlayer : public engine::Component {
    NV_COMPONENT(FootstepsSoundsPlayer, engine::Component)

protected:
    void Start() override;
    void Update() override;

public:
    std::vector<engine::AudioClip> footSteps;
    engine::Ref<engine::AudioSource> footstepsSource;  // taken from the player object at start
    engine::Ref<PlayerController> playerController;    // taken from the player object at start
    float stepTimer = 0;                               // seconds walked since the last step sound
};

}  // namespace game
