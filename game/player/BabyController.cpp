/*
 * Accepts the calls that pick up, drop, place, feed, change and animate the baby, and returns from
 * each without changing any state. The void methods have empty bodies, and the routines finish
 * without waiting for anything.
 */
#include "game/player/BabyController.h"

namespace game {

void BabyController::Awake() {}

void BabyController::ActivateAnAnimState(const std::string& /*stateName*/) {}

void BabyController::DeactivateRagdollMode() {}

void BabyController::ControlBabyInteractibility(bool /*on*/) {}

void BabyController::PickupTheBaby(engine::Ref<engine::Transform> /*hand*/) {}

void BabyController::DropTheBaby() {}

void BabyController::LookAtCameraAfterPickup() {}

void BabyController::DeclareBabyOnChair(engine::Ref<BabyChairManaging> /*chair*/) {}

void BabyController::DeclareBabyOnChangingDesk(engine::Ref<ChangingTableManaging> /*table*/) {}

void BabyController::DeclareBabyOnLittleBed(engine::Ref<BabyBedManaging> /*bed*/) {}

void BabyController::ControlRigTargetFollower(float /*weight*/) {}

void BabyController::ActivateAFaceExpression(FaceExpression /*expression*/) {}

void BabyController::ControlHorrorMode(bool /*on*/) {}

void BabyController::FeedTheBabyWithMilk(engine::Ref<engine::GameObject> /*bottle*/) {}

void BabyController::ChangeTheBabyDiapers(engine::Ref<engine::GameObject> /*diaper*/) {}

void BabyController::HealBabyWithMagicWand() {}

void BabyController::MakeTheBabyFart(bool /*on*/) {}

// The lone co_return is what makes this function a coroutine, so the caller still receives a
// Routine it can start or await.
engine::Routine BabyController::PickupRoutine(engine::Ref<engine::Transform> /*hand*/) {
    co_return;
}

void BabyController::RestoreSpinePose() {}

void BabyController::ReleaseFromHolder() {}

// It finishes without a single wait, so code that awaits it is not held up by an expression.
engine::Routine BabyController::FaceExpressionRoutine() {
    co_return;
}

// No shape is written and AfterEndAction is not invoked, so nothing that has to happen may depend
// on that callback.
engine::Routine BabyController::BlendFaceShapeRoutine(int /*shapeIndex*/, float /*targetValue*/,
                                                      float /*duration*/,
                                                      std::function<void()> /*AfterEndAction*/) {
    co_return;
}

void BabyController::CloseMouth() {}

void BabyController::ReactAfterFeeding() {}

void BabyController::ReactAfterDiaperChange() {}

}  // namespace game
