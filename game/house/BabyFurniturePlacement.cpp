/*
 * Puts a baby on furniture in two ways: Place glides it to a world pose, PlaceUnder sets it at
 * once under a parent. TakeFromHand guards a player's use and then runs the furniture's callback.
 * The occupied flag belongs to the furniture, which passes it in.
 */
#include "game/house/BabyFurniturePlacement.h"

#include "engine/core/Transform.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/TweenSystem.h"
#include "game/babies/BabyController.h"
#include "game/shared/HandCarry.h"
#include "game/shared/HandGlide.h"

namespace game {

void BabyFurniturePlacement::Place(BabyController& baby, const Spot& spot) {
    baby.CancelPendingPickup();
    engine::Transform& node = baby.transform();
    // Detached before the tweens start, so the moving hand cannot drag the baby off its world
    // target.
    HandGlide::Reparent(node, nullptr);
    baby.DeactivateRagdollMode();
    baby.animator->SetEnabled(true);
    baby.ActivateAnAnimState(spot.poseState);
    engine::TweenSystem::Move(node, spot.position, spot.seconds);
    engine::TweenSystem::Rotate(node, spot.euler, spot.seconds);
    baby.ControlBabyInteractibility(true);
    baby.SetIS_PICKED(false);
    HandCarry::PlayPickSound();
}

void BabyFurniturePlacement::PlaceUnder(BabyController& baby, engine::Transform& parent,
                                        const char* poseState, const engine::Vector3& localPosition,
                                        const engine::Vector3& localEuler) {
    if (HandCarry::Holds(baby.gameObject())) baby.DropTheBaby();
    baby.CancelPendingPickup();
    baby.ReleaseFromHolder();
    baby.ActivateAnAnimState(poseState);
    engine::Transform& node = baby.transform();
    HandGlide::Reparent(node, &parent);
    // Set after the reparenting, because both values are relative to the new parent.
    node.SetLocalPosition(localPosition);
    node.SetLocalEulerAngles(localEuler);
    baby.ControlBabyInteractibility(true);
}

void BabyFurniturePlacement::FreeFurniture(BabyController& baby) {
    baby.ReleaseFromHolder();
}

Interactable::Used BabyFurniturePlacement::TakeFromHand(
    Hand& hand, bool occupied, const std::function<void(engine::Ref<BabyController>)>& place) {
    // Without a baby the use passes on; occupied furniture takes the use but leaves the baby in
    // the hand.
    if (!hand.isHoldingBaby()) return Interactable::Used::passes;
    if (occupied) return Interactable::Used::taken;
    // Fetched before the hand is emptied, while the hand can still name its baby.
    const engine::Ref<BabyController> baby(hand.Held<BabyController>());
    hand.Empty();
    place(baby);
    return Interactable::Used::taken;
}

}  // namespace game
