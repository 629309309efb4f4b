#include "game/house/BabyFurniturePlacement.h"

#include "engine/core/Transform.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/TweenSystem.h"
#include "game/babies/BabyController.h"
#include "game/player/HandCarry.h"
#include "game/player/InteractionManager.h"
#include "game/shared/HandGlide.h"

namespace game {

void BabyFurniturePlacement::Place(BabyController& baby, const Spot& spot) {
    baby.CancelPendingPickup();
    engine::Transform& node = baby.transform();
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
    const InteractionManager* hand = InteractionManager::instance.get();
    if (hand && hand->lastHandledItem.get() == &baby.gameObject()) baby.DropTheBaby();
    baby.CancelPendingPickup();
    baby.ReleaseFromHolder();
    baby.ActivateAnAnimState(poseState);
    engine::Transform& node = baby.transform();
    HandGlide::Reparent(node, &parent);
    node.SetLocalPosition(localPosition);
    node.SetLocalEulerAngles(localEuler);
    baby.ControlBabyInteractibility(true);
}

void BabyFurniturePlacement::FreeFurniture(BabyController& baby) {
    baby.ReleaseFromHolder();
}

}  // namespace game
