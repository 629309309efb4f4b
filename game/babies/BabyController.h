#pragma once
// One of the house's three babies (the blue baby girl, the clown baby boy, the clown baby girl), on the root
// of a rigged character with a ragdoll, a face with blend shapes and a detection collider that the look-at
// ray finds. Its body: five pose states, the ragdoll, being picked into the player's hand and dropped, its
// interactability, the furniture that holds it and the head rig. Its face: seven expressions blended over six
// shapes, and a horror look made by material swaps. Its needs: hunger (answered with the milk bottle), a
// soiled diaper after a meal (the diaper) and horror (the magic wand); answering one plays particles and
// sounds and reports a milestone to the running chapter's manager.
//
// The player picks it up, drops it and answers its needs through the interaction manager (the baby is an
// Interactable, found above its detection collider); the furniture poses it and then tells it where it lies;
// the chapter managers pose it, set its needs and faces and move it in their scripted scenes. The operations
// do not guard against being called in the wrong state: their callers check that.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/presentation/Material.h"
#include "game/babies/FaceExpression.h"
#include "game/shared/Interactable.h"

namespace engine {
class Animator;
class CapsuleCollider;
class Collider;
class ParticleSystem;
struct PhysicMaterial;
class Renderer;
class Rig;
class Rigidbody;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class BabyBedManaging;
class BabyChairManaging;
class ChangingTableManaging;
struct BabyFurniturePlacement;

class BabyController : public engine::Component, public Interactable {
    NV_COMPONENT(BabyController, engine::Component)

protected:
    void Awake() override;
    // A baby destroyed in the hand empties the hand.
    void OnDestroy() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<BabyController>& m) {
        m.Bind(NV_METHOD(DeactivateRagdollMode));
        m.Bind(NV_METHOD(DropTheBaby));
        m.Bind(NV_METHOD(LookAtCameraAfterPickup));
        m.Bind(NV_METHOD(HealBabyWithMagicWand));
    }
    static void RegisterFields(engine::FieldRegistrar<BabyController>& f) {
        f.Required(NV_FIELD(babyDetectionCol));
        f.Required(NV_FIELD(additionalRig));
        f.Required(NV_FIELD(faceSkinnedMR));
        f.Required(NV_FIELD(headRigTR));
        f.Optional(NV_FIELD(leftEyeTR));
        f.Optional(NV_FIELD(rightEyeTR));
        f.Required(NV_FIELD(spine));
        f.Required(NV_FIELD(spineOne));
        f.Required(NV_FIELD(spineTwo));
        f.Optional(NV_FIELD(blueGFaceMesh));
        f.Optional(NV_FIELD(blueGEyesMesh));
        f.Optional(NV_FIELD(blueGFaceMask));
        f.Optional(NV_FIELD(clownBClothesMesh));
        f.Optional(NV_FIELD(clownBBodyFaceMesh));
        f.Optional(NV_FIELD(clownBEyesMesh));
        f.Optional(NV_FIELD(clownGirlBodyMesh));
        f.Optional(NV_FIELD(clownGirlFaceMesh));
        f.Optional(NV_FIELD(clownGirlEyesMesh));
        f.Optional(NV_FIELD(pickedRagdollRigidbodies));
        f.Optional(NV_FIELD(allRagdollRigidBodies));
        f.Required(NV_FIELD(eatingFoodParticlesSystem));
        f.Required(NV_FIELD(fartParticlesSystem));
        f.Required(NV_FIELD(changingDiaperParticlesSystem));
        f.Required(NV_FIELD(babyHealingParticlesSystem));
        f.Optional(NV_FIELD(babyChairDECScript));
        f.Optional(NV_FIELD(changingDeskDECScript));
        f.Optional(NV_FIELD(babyBedDECScript));
    }

    // Body.
    // Ends the ragdoll and switches on exactly one pose bool; an unknown name is logged and changes no bool.
    void ActivateAnAnimState(const std::string& stateName);
    // Ragdoll colliders become triggers and every ragdoll body kinematic; head and eyes turn back to rest.
    void DeactivateRagdollMode();
    void ControlBabyInteractibility(bool on);
    // A hand that is not full picks it up; one with the matching item answers its need.
    Place InteractionPlace() const override {
        return {.use = 160, .prompt = 130, .useFromAbove = true, .promptFromAbove = true};
    }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override;
    bool DropWhenHeld(Hand& hand) override;

    // Starts the pick-up into the hand anchor; called only with an empty hand.
    void PickupTheBaby(engine::Ref<engine::Transform> hand);
    // Lets the held baby fall as a loose ragdoll at the scene root and empties the hand.
    void DropTheBaby();
    // Delayed call of the pick-up: the head faces the camera.
    void LookAtCameraAfterPickup();
    bool IS_PICKED() const { return isPickedValue; }
    void SetIS_PICKED(bool picked) { isPickedValue = picked; }
    // The furniture that has just placed the baby.
    void DeclareBabyOnChair(engine::Ref<BabyChairManaging> chair);
    void DeclareBabyOnChangingDesk(engine::Ref<ChangingTableManaging> table);
    void DeclareBabyOnLittleBed(engine::Ref<BabyBedManaging> bed);
    // Weight of the head's target follower (0 off, 1 on).
    void ControlRigTargetFollower(float weight);

    // Face and needs.
    // Starts the expression's routine; earlier ones are not stopped (a loop ends when its flag is cleared).
    void ActivateAFaceExpression(FaceExpression expression);
    void ControlHorrorMode(bool on);
    // The hand has already been emptied; the bottle or diaper object is consumed.
    void FeedTheBabyWithMilk(engine::Ref<engine::GameObject> bottle);
    void ChangeTheBabyDiapers(engine::Ref<engine::GameObject> diaper);
    // Right after the wand's strike; the wand stays in the hand.
    void HealBabyWithMagicWand();
    void MakeTheBabyFart(bool on);

    bool isPickedValue = false;  // through IS_PICKED
    engine::Ref<engine::CapsuleCollider> babyDetectionCol;
    std::shared_ptr<engine::PhysicMaterial> ragdollColsPhysicMat;
    int afterPickUpLayer = 0;  // detection object while not interactable, ragdoll colliders while held
    int interactLayer = 0;     // detection object while interactable
    std::string startingStateName = "SitOnTable";
    bool useBabyGirlModel = false;
    bool useClownBoyModel = false;
    bool useClownGirlModel = false;
    engine::Ref<engine::Rig> additionalRig;
    bool isFarting = false;
    bool isHungry = false;
    bool isInHorror = false;
    std::vector<std::string> animStateNames{"SitOnTable", "LayOnChangeDesk", "StayOnGround", "LayOnBed",
                                            "theTPose"};
    engine::Ref<engine::SkinnedMeshRenderer> faceSkinnedMR;
    FaceExpression currentFaceExpression = FaceExpression::neutral;
    bool loopFaceAnimation = false;
    engine::Ref<engine::Transform> headRigTR;
    engine::Ref<engine::Transform> leftEyeTR;
    engine::Ref<engine::Transform> rightEyeTR;
    engine::Ref<engine::Transform> spine;
    engine::Ref<engine::Transform> spineOne;
    engine::Ref<engine::Transform> spineTwo;
    // Saved on creation, in the order spine, spineOne, spineTwo.
    std::array<engine::Vector3, 3> spineStartLocalPosition{};
    std::array<engine::Vector3, 3> spineStartLocalEuler{};
    // Blue baby girl model.
    engine::Ref<engine::Renderer> blueGFaceMesh;
    engine::Ref<engine::Renderer> blueGEyesMesh;
    engine::Ref<engine::GameObject> blueGFaceMask;
    engine::Material blueGNormalFaceMat;
    engine::Material blueGHorrorFaceMat;
    // Clown baby boy model.
    engine::Ref<engine::Renderer> clownBClothesMesh;
    engine::Ref<engine::Renderer> clownBBodyFaceMesh;
    engine::Ref<engine::Renderer> clownBEyesMesh;
    engine::Material clownBNormalClothesMat;
    engine::Material clownBHorrorClothesMat;
    engine::Material clownBNormFaceMat;
    engine::Material clownBHorrorFaceMat;
    // Clown baby girl model.
    engine::Ref<engine::Renderer> clownGirlBodyMesh;
    engine::Ref<engine::Renderer> clownGirlFaceMesh;
    engine::Ref<engine::Renderer> clownGirlEyesMesh;
    engine::Material clownGBodyNormalMat;
    engine::Material clownGBodyScaryMat;
    engine::Material clownGSkinColorMat;
    engine::Material clownGFaceNormalMat;
    engine::Material clownGHorrorFaceMat;
    engine::Material clownGBrownMat;
    std::vector<engine::Ref<engine::Rigidbody>>
        pickedRagdollRigidbodies;  // the limbs that hang loose when held
    std::vector<engine::Ref<engine::Rigidbody>> allRagdollRigidBodies;
    engine::Ref<engine::ParticleSystem> eatingFoodParticlesSystem;
    engine::Ref<engine::ParticleSystem> fartParticlesSystem;
    engine::Ref<engine::ParticleSystem> changingDiaperParticlesSystem;
    engine::Ref<engine::ParticleSystem> babyHealingParticlesSystem;
    // The baby's pose under the hand anchor.
    static constexpr engine::Vector3 pickedLocalPosition{0, -0.285f, 0.115f};
    static constexpr engine::Vector3 pickedLocalEuler{-5, 180, 0};
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Collider>> ragdollColliders;  // all but the "Detection Target" collider
    bool isPutOnChair = false;
    bool isPutOnChangingDesk = false;
    bool isPutOnBabyBed = false;
    engine::Ref<BabyChairManaging> babyChairDECScript;
    engine::Ref<ChangingTableManaging> changingDeskDECScript;
    engine::Ref<BabyBedManaging> babyBedDECScript;

private:
    friend struct BabyFurniturePlacement;

    engine::Routine PickupRoutine(engine::Ref<engine::Transform> hand);
    // A drop or a placement ends what is left of a pick-up: a pick-up still in its first wait stops (the baby
    // leaves the furniture that held it, as the pick-up would have made it do, and never snaps into the hand
    // later), and a head turn to the camera still due is cancelled.
    void CancelPendingPickup();
    // The head back to rest and the eyes forward, as tweens; the eyes alone (missing nodes are skipped).
    void RestHeadAndEyes();
    void TurnEyesForward();
    // Every ragdoll collider solid, its object on `layer`.
    void MakeRagdollSolid(int layer);
    void RestoreSpinePose();
    // Frees the furniture that held the baby.
    void ReleaseFromHolder();

    engine::Routine FaceExpressionRoutine();
    engine::Routine BlendFaceShapeRoutine(int shapeIndex, float targetValue, float duration,
                                          std::function<void()> AfterEndAction);
    void CloseMouth();
    void ReactAfterFeeding();
    void ReactAfterDiaperChange();

    engine::RoutineHandle pickupRoutine_;
};

}  // namespace game
