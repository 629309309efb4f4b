#pragma once
// The bear toy, carried on the small-items anchor to the big bed. In chapter three, at the step where the
// chapter waits for it, taking it springs the horror surprise instead: the pick is refused (false), the bear
// stays where it lies and no sound plays. Its drop detaches it from the hand at once. A timeline may burn it
// (`ChangeToToastedMat`).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/presentation/Material.h"
#include "game/shared/Interactable.h"
#include "game/shared/Layers.h"

namespace engine {
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace game {

class BearToyManaging : public engine::Component, public Interactable {
    NV_COMPONENT(BearToyManaging, engine::Component)

protected:
    void OnEnable() override;
    // Frees a dropped bear from whatever still holds it on its first contact.
    void OnCollisionEnter(const engine::Collision& collision) override;
    // A bear destroyed in the hand empties the hand.
    void OnDestroy() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<BearToyManaging>& m) {
        m.Bind(NV_METHOD(DropTheBearToy));
        m.Bind(NV_METHOD(ChangeToToastedMat));
    }

    // Taken by a hand that is not full, when the pick takes it; found above the looked-at part as well.
    Place InteractionPlace() const override {
        return {.use = 180, .prompt = 160, .useFromAbove = true, .promptFromAbove = true};
    }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override { return PickUnlessFull(hand, "Pick up The Bear"); }
    bool DropWhenHeld(Hand& hand) override;

    // False when chapter three takes the pick as its cue for the scary scene.
    bool PickUpTheBear(engine::Ref<engine::Transform> hand);
    // Ends by telling the interaction manager that the hand is empty.
    void DropTheBearToy();
    // Replaces the first material of the bear's renderer with the burnt look.
    void ChangeToToastedMat();

    engine::Material toastedMat;
    int afterPickUpLayer = 0;                  // while carried
    int interactLayer = Layers::interactable;  // after a drop
    static constexpr engine::Vector3 heldLocalPosition{-0.12f, 0, 0.12f};
    static constexpr engine::Vector3 heldLocalEuler{15, 180, 0};
    // Of the bear's own object, fetched each time the component is enabled.
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    bool isPickedValue = false;
};

}  // namespace game
