#pragma once
// A small tiger monster, on the monster's model object under a holder node. The chapters spring monsters on
// the player as scares (chapter one's surprise box, chapter two's fridge, chapter three's circle); the player
// can carry one on the monster anchor and drop it; timelines and animation events switch its horror look,
// start its special move and make it explode.
//
// A drop leaves the model at the scene root; its holder, left empty in the hand, goes with the drop, so that
// holders do not pile up under the anchor. A dropped monster has no holder any more: picking it again
// carries the model itself, at the holder's pose.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/presentation/Material.h"
#include "game/shared/Interactable.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
class Rigidbody;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class MonsterManaging : public engine::Component, public Interactable {
    NV_COMPONENT(MonsterManaging, engine::Component)

protected:
    // Takes the animator, the body and the speaker of the model object.
    void OnEnable() override;
    // A monster destroyed in the hand (its explosion) empties the hand.
    void OnDestroy() override;

public:
    static void RegisterFields(engine::FieldRegistrar<MonsterManaging>& f) {
        f.Optional(NV_FIELD(redEyes));
        f.Optional(NV_FIELD(meshRenderer));
        f.Optional(NV_FIELD(eyesMeshRenderer));
    }
    static void RegisterMethods(engine::MethodRegistrar<MonsterManaging>& m) {
        m.Bind(NV_METHOD(DropTheMonster));
        m.Bind(NV_METHOD(PlayerBothVFXs));
        m.Bind(NV_METHOD(RePlayBothVFXs));
        m.Bind(NV_METHOD(SwitchHorrorMode));
        m.Bind(NV_METHOD(StartMovingSpecialMove));
        m.Bind(NV_METHOD(ExplodeTheMonster));
    }

    // The holder node's pose under the hand anchor.
    static constexpr engine::Vector3 pickedLocalPosition{0, -0.395f, 1.24f};
    static constexpr engine::Vector3 pickedLocalEuler{-15, 0, 0};
    static constexpr float kGlideSeconds = 0.15f;
    static constexpr float kBurstSeconds = 1.25f;

    // Taken by a hand that is not full, which names it before the pick; a full hand is offered nothing.
    Place InteractionPlace() const override { return {.use = 200, .prompt = 180}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override {
        return hand.IsFull() ? Prompt::None() : Prompt::Shown("Pickup TigerMonster");
    }
    bool DropWhenHeld(Hand& hand) override;

    // Carries the monster's holder node (the model itself once it has none) into `hand`, at once or gliding;
    // false only without a hand.
    bool PickTheMonster(engine::Ref<engine::Transform> hand, bool placeAtOnce);
    // Ends by telling the interaction manager that the hand is empty.
    void DropTheMonster();
    // Every burst effect shown and played.
    void PlayerBothVFXs();
    // The bursts hidden and played again from the start, with the monster's sound.
    void RePlayBothVFXs();
    // The horror material and the red eyes, or the normal material without them.
    void SwitchHorrorMode(bool on);
    // The animator bool `move` set: the monster's special move.
    void StartMovingSpecialMove(std::string move);
    // After `delay` seconds the monster vanishes in its bursts; it is destroyed 1.25 s later.
    void ExplodeTheMonster(float delay);

    std::vector<engine::Ref<engine::ParticleSystem>> deathVFXs;  // the burst effects
    int afterPickUpLayer = 0;                                    // while carried and while exploding
    int interactLayer = 8;                                       // after a drop
    engine::Ref<engine::GameObject> redEyes;                     // shown in the horror look
    engine::Ref<engine::SkinnedMeshRenderer> meshRenderer;       // the body
    engine::Ref<engine::SkinnedMeshRenderer> eyesMeshRenderer;
    engine::Material normalMat;
    engine::Material horrorMat;
    bool isPicked = false;
    bool isInHorrorMode = false;

private:
    engine::Routine ExplodeRoutine(float delay);
    // The node that goes into the hand: the holder, or the model once it has left its holder.
    engine::Transform& CarriedNode();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::AudioSource> audioSource;
    bool isExploding_ = false;
    bool carriedByHolder_ = false;  // the holder went into the hand, not the model itself
};

}  // namespace game
