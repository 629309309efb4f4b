#pragma once
// A small tiger monster, on the monster's model object under a holder node. The chapters spring monsters on
// the player as scares; the player can carry one on the monster anchor and drop it. A dropped monster has
// left its holder, so it cannot be carried again: the pick refuses it and the hand stays empty.
#include <vector>
#include "engine/core/Component.h"

#include "engine/core/Math.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

class MonsterManaging : public engine::Component {
    NV_COMPONENT(MonsterManaging, engine::Component)

protected:
    // Takes the animator, the body and the speaker of the model object.
    void OnEnable() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<MonsterManaging>& m) {
        m.Bind(NV_METHOD(DropTheMonster));
    }

    // The holder node's pose under the hand anchor.
    static constexpr engine::Vector3 pickedLocalPosition{0, -0.395f, 1.24f};
    static constexpr engine::Vector3 pickedLocalEuler{-15, 0, 0};
    static constexpr float kGlideSeconds = 0.15f;

    // Carries the monster's holder node into `hand`, at once or gliding; false when there is no holder left.
    bool PickTheMonster(engine::Ref<engine::Transform> hand, bool placeAtOnce);
    // Ends by telling the interaction manager that the hand is empty.
    void DropTheMonster();
    // Every burst effect shown and played.
    void PlayerBothVFXs();

    int afterPickUpLayer = 0;  // while carried
    int interactLayer = 8;     // after a drop
    bool isPicked = false;
    std::vector<engine::Ref<engine::ParticleSystem>> deathVFXs;  // the burst effects

private:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace game
