#pragma once
// The fire extinguisher of the secret room. Each pick in chapter three sets the computer on fire (through the
// secret room); chapter three's extinguishing routine then sprays with it and drops it. Its pick always
// succeeds (true); its drop detaches it from the hand at once. It has no picked flag and ignores contacts.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/shared/Interactable.h"
#include "game/shared/Layers.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

class ExtinguisherManaging : public engine::Component, public Interactable {
    NV_COMPONENT(ExtinguisherManaging, engine::Component)

protected:
    void OnEnable() override;
    // An extinguisher destroyed in the hand empties the hand.
    void OnDestroy() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<ExtinguisherManaging>& m) {
        m.Bind(NV_METHOD(DropTheExtinguisher));
    }
    static void RegisterFields(engine::FieldRegistrar<ExtinguisherManaging>& f) {
        f.Required(NV_FIELD(icedWaterThrowVFX));
    }

    // Taken by a hand that is not full.
    Place InteractionPlace() const override { return {.use = 330, .prompt = 330}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override {
        return PickUnlessFull(hand, "Pick the Extinguisher");
    }
    bool DropWhenHeld(Hand& hand) override;

    bool PickTheExtinguisher(engine::Ref<engine::Transform> hand);
    // Ends by telling the interaction manager that the hand is empty.
    void DropTheExtinguisher();
    // Starts or stops the spray.
    void ControlIceThrowVFX(bool on);

    engine::Ref<engine::ParticleSystem> icedWaterThrowVFX;
    int nonInteractableLayer = 0;                  // while carried
    int interactableLayer = Layers::interactable;  // after a drop
    bool isExtinguishing = false;
    static constexpr engine::Vector3 heldLocalPosition{0.02f, -0.29f, 0};
    static constexpr engine::Vector3 heldLocalEuler{5, -16, 0};
    engine::Ref<engine::Rigidbody> body;  // fetched each time the component is enabled

private:
    void CheckLevelProgress();
};

}  // namespace game
