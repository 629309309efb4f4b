#pragma once
// What the small carried items of the house share (milk bottle, drink, cake, steak, medicine box,
// screwdriver, baseball bat, key card, diaper): the picked flag, the two layers and the rigid body, and one
// pick and drop. On pick-up an item is re-parented to the hand anchor with its world pose kept, its body
// turns kinematic, it glides into its held pose and "PickingItem" plays; on drop its body is dynamic again
// and it falls, still a child of the anchor until its first contact detaches it to the scene root. An item
// that the interaction manager puts down itself (on a table or a desk) keeps its picked flag and kinematic
// body, so it stays put.
//
// Each item class names its own pick and drop, holds its held pose as constants and sends its own milestone;
// the interaction manager decides when an item may be picked and records it in the hand.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace game {

class CarriedItem : public engine::Component {
    NV_COMPONENT(CarriedItem, engine::Component)

protected:
    CarriedItem() = default;
    CarriedItem(int carriedLayer, int droppedLayer)
        : afterPickUpLayer(carriedLayer), interactLayer(droppedLayer) {}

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
};

}  // namespace game
