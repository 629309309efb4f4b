#include "game/house/BabyFurniturePlacement.h"

#include "engine/core/Transform.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/TweenSystem.h"
#include "game/babies/BabyController.h"
#include "game/player/HandCarry.h"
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

}  // namespace game
