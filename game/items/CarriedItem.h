#pragma once
// What the small carried items of the house share (milk bottle, drink, cake, steak, medicine box,
// screwdriver, baseball bat, key card, diaper): the picked flag, the two layers and the rigid body, and one
// pick and drop. On pick-up an item is re-parented to the hand anchor with its world pose kept, its body
// turns kinematic, it glides into its held pose and "PickingItem" plays; on drop its body is dynamic again
// and it falls, still a child of the anchor until its first contact detaches it to the scene root. An item
// put down from the hand on a table or a desk (HandCarry::PutDown) keeps its picked flag and kinematic body,
// so it stays put.
//
// Each item class names its own pick and drop, holds its held pose as constants and sends its own milestone.
// As an Interactable it is taken by a free hand (recorded in the hand, then picked into its anchor), offers
// its pick or a refusal as its prompt, and drops on the drop button while the hand holds it; how, is its
// `Carrying`.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/shared/Interactable.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace game {

class CarriedItem : public engine::Component, public Interactable {
    NV_COMPONENT(CarriedItem, engine::Component)

public:
    Place InteractionPlace() const override { return carrying_.place; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override;
    bool DropWhenHeld(Hand& hand) override;

    // How an item is carried and offered.
    struct Carrying {
        std::string_view handName{};
        Place place{};
        std::string_view pickText{};  // the prompt while it can be picked
        // Refused while the hand is full (an item or a baby in it), hidden with this text (the drink, the
        // cake, the screwdriver and the bat); when empty, with the text the other items share.
        std::string_view refusalUnlessFree{};
        bool onSmallAnchor = false;  // carried on `diaperPos`, else on `milkBottlePos`
    };

protected:
    explicit CarriedItem(const Carrying& carrying) : carrying_(carrying) {}
    CarriedItem(const Carrying& carrying, int carriedLayer, int droppedLayer)
        : afterPickUpLayer(carriedLayer), interactLayer(droppedLayer), carrying_(carrying) {}

    // The item's own pick into `anchor` and its own drop, as each item names them.
    virtual void Pick(engine::Ref<engine::Transform> anchor) = 0;
    virtual void Drop() = 0;
    // The anchor the item is carried on.
    engine::Ref<engine::Transform> AnchorIn(const Hand& hand) const;

    // Fetches `body`.
    void Start() override;
    // Detaches a dropped item from the hand anchor on its first contact.
    void OnCollisionEnter(const engine::Collision& collision) override;
    // An item destroyed in the hand (used up, merged, taken by a scripted event) empties the hand.
    void OnDestroy() override;

    // How long the items take to glide into the hand: most of them, and the small ones on the diaper anchor.
    static constexpr float kGlideSeconds = 0.25f;
    static constexpr float kSmallGlideSeconds = 0.15f;

    // The shared pick: picked flag, carried layer, kinematic body, re-parenting, glide over `glideSeconds`
    // (position and rotation together, shortest turn), pick sound.
    void PickIntoHand(engine::Ref<engine::Transform> hand, const engine::Vector3& heldLocalPosition,
                      const engine::Vector3& heldLocalEuler, float glideSeconds);
    // The shared drop: picked flag cleared, tweens ended, dropped layer, dynamic body, then the hand is
    // declared empty.
    void DropFromHand();

public:
    bool isPicked = false;
    int afterPickUpLayer = 0;             // while carried
    int interactLayer = 0;                // after a drop, where the look-at ray finds it again
    engine::Ref<engine::Rigidbody> body;  // of the same object, fetched at start

private:
    Carrying carrying_;
};

}  // namespace game
