/*
 * Runs the baby's body, which is either posed by the animator, partly loose in the hand or fully
 * loose once dropped. Awake saves the spine pose and gathers the ragdoll colliders that later mode
 * changes walk over. A pick-up is a routine with one wait, followed by a delayed head turn, and a
 * drop first cancels whatever is left of both. A flag for each kind of furniture records what
 * holds the baby, so that leaving it can mark it free.
 */
#include "game/babies/BabyController.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/Rig.h"
#include "engine/presentation/TweenSystem.h"
#include "game/house/BabyBedManaging.h"
#include "game/house/BabyChairManaging.h"
#include "game/house/ChangingTableManaging.h"
#include "game/shared/DropClearance.h"
#include "game/shared/HandCarry.h"
#include "game/shared/HandGlide.h"
#include "game/shared/Layers.h"

namespace game {

using engine::Ref;
using engine::TweenSpace;
using engine::TweenSystem;
using engine::Vector3;

namespace {

constexpr const char* kDetectionTargetName = "Detection Target";
constexpr const char* kPickupPose = "SitOnTable";
// Invoke and CancelInvoke go by this text, so it must match the method name bound in
// RegisterMethods.
constexpr const char* kLookAtCamera = "LookAtCameraAfterPickup";  // the delayed call of the pick-up
constexpr float kPickupWait = 0.1f;
constexpr float kHandGlideSeconds = 0.25f;
constexpr float kLookAtCameraDelay = 0.25f;
constexpr float kHeadSeconds = 0.05f;
constexpr float kEyesSeconds = 0.15f;
constexpr Vector3 kEyesForward{90, 0, 0};

// Loose: falling under gravity; otherwise kinematic and weightless, following the animated bones.
void SetLoose(const std::vector<Ref<engine::Rigidbody>>& bodies, bool loose) {
    for (const Ref<engine::Rigidbody>& ref : bodies) {
        if (engine::Rigidbody* body = ref.get()) {
            body->useGravity = loose;
            body->isKinematic = !loose;
        }
    }
}

void TurnLocal(const Ref<engine::Transform>& node, const Vector3& euler, float seconds) {
    if (engine::Transform* t = node.get()) TweenSystem::Rotate(*t, euler, seconds, TweenSpace::Local);
}

}  // namespace

void BabyController::Awake() {
    // Read before the animator gets its starting bool. RestoreSpinePose uses the same bone order,
    // so the two lists must stay in step.
    const std::array<Ref<engine::Transform>, 3> bones{spine, spineOne, spineTwo};
    for (std::size_t i = 0; i < bones.size(); ++i) {
        spineStartLocalPosition[i] = bones[i]->localPosition();
        spineStartLocalEuler[i] = bones[i]->localEulerAngles();
    }
    animator = GetComponent<engine::Animator>();
    animator->SetBool(startingStateName, true);
    for (engine::Collider* collider : gameObject().GetComponentsInChildren<engine::Collider>()) {
        // Left out of the list so that ragdoll changes do not touch the detection object;
        // ControlBabyInteractibility sets its layer.
        if (collider->gameObject().name == kDetectionTargetName) continue;
        collider->sharedMaterial = ragdollColsPhysicMat;
        ragdollColliders.emplace_back(collider);
    }
    // Must follow the loop above: with the list still empty, no collider would become a trigger.
    DeactivateRagdollMode();
    ActivateAFaceExpression(FaceExpression::neutral);
}

void BabyController::OnDestroy() {
    HandCarry::EmptyHandIfHolding(gameObject());
}

void BabyController::ActivateAnAnimState(const std::string& stateName) {
    // Runs before the name is checked, so even an unknown name ends the ragdoll and switches the
    // animator on.
    DeactivateRagdollMode();
    animator->SetEnabled(true);
    if (std::find(animStateNames.begin(), animStateNames.end(), stateName) == animStateNames.end()) {
        engine::Log::Error("Error! The List doesn't contain this state bool name!");
        return;
    }
    for (const std::string& name : animStateNames) animator->SetBool(name, false);
    animator->SetBool(stateName, true);
}

void BabyController::DeactivateRagdollMode() {
    // The colliders keep the layer MakeRagdollSolid last gave them; only the trigger flag goes
    // back.
    for (const Ref<engine::Collider>& ref : ragdollColliders)
        if (engine::Collider* collider = ref.get()) collider->isTrigger = true;
    SetLoose(allRagdollRigidBodies, false);
    RestHeadAndEyes();
}

void BabyController::ControlBabyInteractibility(bool on) {
    engine::CapsuleCollider& detection = *babyDetectionCol;
    detection.gameObject().layer = on ? interactLayer : afterPickUpLayer;
    detection.SetEnabled(on);
}

void BabyController::PickupTheBaby(Ref<engine::Transform> hand) {
    // The handle lets CancelPendingPickup stop the routine during its wait.
    pickupRoutine_ = StartRoutine(PickupRoutine(hand));
}

engine::Routine BabyController::PickupRoutine(Ref<engine::Transform> hand) {
    DeactivateRagdollMode();
    animator->SetEnabled(true);
    // Other pose bools are left as they are; the next ActivateAnAnimState clears this one, as its
    // name is in the default animStateNames.
    animator->SetBool(kPickupPose, true);
    co_await engine::Seconds(kPickupWait);

    engine::Transform& anchor = *hand;  // a missing anchor fails before the baby has changed
    // Off before the limbs are loosened, so that the animator does not compete with physics and
    // RestoreSpinePose for the bones. Nothing waits from here on, so a cancel cannot land between
    // these steps.
    animator->SetEnabled(false);
    SetIS_PICKED(true);
    ControlBabyInteractibility(false);
    HandGlide::Into(transform(), anchor, pickedLocalPosition, pickedLocalEuler, kHandGlideSeconds);
    MakeRagdollSolid(afterPickUpLayer);
    // DeactivateRagdollMode made the ragdoll bodies kinematic, so just the limbs listed here hang
    // loose.
    SetLoose(pickedRagdollRigidbodies, true);
    // Due as the 0.25 s glide ends, about 0.35 s after the pick-up began.
    Invoke(kLookAtCamera, kLookAtCameraDelay);
    RestoreSpinePose();
    ReleaseFromHolder();
    HandCarry::PlayPickSound();
}

void BabyController::CancelPendingPickup() {
    // Comes before the early return because the call outlives the routine: a drop 0.2 s into a
    // pick-up finds the routine finished but the head turn still due at 0.35 s.
    CancelInvoke(kLookAtCamera);
    if (!IsRoutineRunning(pickupRoutine_)) return;
    StopRoutine(pickupRoutine_);
    ReleaseFromHolder();
}

void BabyController::DropTheBaby() {
    CancelPendingPickup();
    DropClearance::KeepOnPlayersSide(gameObject());
    SetIS_PICKED(false);
    animator->SetEnabled(false);
    RestHeadAndEyes();
    MakeRagdollSolid(Layers::defaultLayer);
    SetLoose(allRagdollRigidBodies, true);
    ControlBabyInteractibility(true);
    HandGlide::Reparent(transform(), nullptr);
    babyDetectionCol->SetEnabled(true);
    HandCarry::PlayPickSound();
    HandCarry::DeclareHandEmpty();
}

void BabyController::LookAtCameraAfterPickup() {
    if (engine::Camera* camera = engine::Camera::main()) headRigTR->LookAt(camera->transform());
    TurnEyesForward();
}

void BabyController::RestHeadAndEyes() {
    TurnLocal(headRigTR, engine::Vectors::zero, kHeadSeconds);
    TurnEyesForward();
}

void BabyController::TurnEyesForward() {
    TurnLocal(leftEyeTR, kEyesForward, kEyesSeconds);
    TurnLocal(rightEyeTR, kEyesForward, kEyesSeconds);
}

void BabyController::MakeRagdollSolid(int layer) {
    for (const Ref<engine::Collider>& ref : ragdollColliders) {
        if (engine::Collider* collider = ref.get()) {
            collider->isTrigger = false;
            collider->gameObject().layer = layer;
        }
    }
}

void BabyController::RestoreSpinePose() {
    const std::array<Ref<engine::Transform>, 3> bones{spine, spineOne, spineTwo};
    for (std::size_t i = 0; i < bones.size(); ++i) {
        bones[i]->SetLocalPosition(spineStartLocalPosition[i]);
        bones[i]->SetLocalEulerAngles(spineStartLocalEuler[i]);
    }
}

void BabyController::ReleaseFromHolder() {
    // Each flag is cleared even if its furniture is gone. The reference stays set, so the flag
    // alone tells whether the baby is held there.
    if (isPutOnChair) {
        isPutOnChair = false;
        if (BabyChairManaging* chair = babyChairDECScript.get()) chair->chairIsFull = false;
    }
    if (isPutOnChangingDesk) {
        isPutOnChangingDesk = false;
        if (ChangingTableManaging* table = changingDeskDECScript.get()) table->changingDeskIsFull = false;
    }
    if (isPutOnBabyBed) {
        isPutOnBabyBed = false;
        if (BabyBedManaging* bed = babyBedDECScript.get()) bed->isBabyOnBed = false;
    }
}

// Records the holder on the baby's side; chairIsFull is not set here, though ReleaseFromHolder
// clears it.
void BabyController::DeclareBabyOnChair(Ref<BabyChairManaging> chair) {
    isPutOnChair = true;
    babyChairDECScript = chair;
}

void BabyController::DeclareBabyOnChangingDesk(Ref<ChangingTableManaging> table) {
    isPutOnChangingDesk = true;
    changingDeskDECScript = table;
}

void BabyController::DeclareBabyOnLittleBed(Ref<BabyBedManaging> bed) {
    isPutOnBabyBed = true;
    babyBedDECScript = bed;
}

void BabyController::ControlRigTargetFollower(float weight) {
    additionalRig->SetWeight(weight);
}

}  // namespace game
