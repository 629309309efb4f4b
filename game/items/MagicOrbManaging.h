#pragma once
// The magic wand of chapter three, carried like an item on the main hand anchor. With it the player breaks
// the invisible shields and heals the horror babies; each use strikes with the wand first. Its pick gives the
// running chapter its cue: chapter three, while it waits for the wand, unlocks the secret room's exit and
// moves on.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/shared/Interactable.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

class MagicOrbManaging : public engine::Component, public Interactable {
    NV_COMPONENT(MagicOrbManaging, engine::Component)

protected:
    // Takes the body and the slap's speaker of its own object.
    void OnEnable() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<MagicOrbManaging>& m) {
        m.Bind(NV_METHOD(DropTheMagicOrb));
        m.Bind(NV_METHOD(SlapWithMagicOrb));
        m.Bind(NV_METHOD(CheckProgressAfterPickUp));
    }
    static void RegisterFields(engine::FieldRegistrar<MagicOrbManaging>& f) {
        f.Optional(NV_FIELD(slappingVFX));
    }

    static constexpr engine::Vector3 heldLocalPosition{0.15f, 0.2f, -0.16f};
    static constexpr engine::Vector3 heldLocalEuler{-0.2f, -4.9f, 36.1f};
    static constexpr engine::Vector3 slapLocalPosition{0.021f, 0.132f, -0.176f};
    static constexpr engine::Vector3 slapLocalEuler{73.03f, -22.45f, 32.98f};
    static constexpr float kGlideSeconds = 0.15f;
    static constexpr float kSlapSeconds = 0.2f;

    // Answers true (it always takes the wand).
    // Taken by a hand that is not full.
    Place InteractionPlace() const override { return {.use = 340, .prompt = 340}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override { return PickUnlessFull(hand, "Pick Magic Wand"); }
    bool DropWhenHeld(Hand& hand) override;

    bool PickTheMagicWand(engine::Ref<engine::Transform> hand);
    // Ends by telling the interaction manager that the hand is empty.
    void DropTheMagicOrb();
    // The strike before a healing or a shield break; the wand stays in the hand (dropped during the strike,
    // it stays where it fell).
    void SlapWithMagicOrb();
    // At the end of every pick: chapter three's wand step, once.
    void CheckProgressAfterPickUp();

    engine::Ref<engine::ParticleSystem> slappingVFX;
    int nonInteractableLayer = 0;  // while carried
    int interactableLayer = 8;     // after a drop

private:
    engine::Routine SlapRoutine();

    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace game
