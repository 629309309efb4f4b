#pragma once
// Laying or seating the carried baby on a piece of baby furniture (the baby bed, the high chair, the changing
// table): the baby leaves the hand for the scene root where it is, ends its ragdoll, takes the furniture's
// pose and glides to the furniture's fixed world pose, interactable again, with the pick sound. The furniture
// then marks itself occupied and does its own reporting.
//
// A baby whose pick-up has not finished yet (its first wait, or the head turn due after it) has those steps
// ended first, so it cannot be snapped back into the hand once it lies on the furniture.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/shared/Hand.h"
#include "game/shared/Interactable.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class BabyController;

struct BabyFurniturePlacement {
    struct Spot {
        const char* poseState;     // the animator bool of the pose
        float seconds;             // the glide to the spot
        engine::Vector3 position;  // world
        engine::Vector3 euler;     // world, degrees
    };

    static void Place(BabyController& baby, const Spot& spot);
    // A scripted placement under `parent` at once (chapter one's big bed): the baby first leaves whatever
    // held it, the player's hand (dropped, so the hand knows) or a piece of furniture (freed again), then
    // takes the pose state and the local pose, interactable.
    static void PlaceUnder(BabyController& baby, engine::Transform& parent, const char* poseState,
                           const engine::Vector3& localPosition, const engine::Vector3& localEuler);
    // The baby leaves the piece of furniture it was put in, which is free again (chapter two seats a baby in
    // the high chair itself).
    static void FreeFurniture(BabyController& baby);
    // The use of a piece of baby furniture, which takes only a carried baby: unless the furniture is
    // `occupied`, the hand lets the baby go and `place` puts it there.
    static Interactable::Used TakeFromHand(Hand& hand, bool occupied,
                                           const std::function<void(engine::Ref<BabyController>)>& place);
};

}  // namespace game
