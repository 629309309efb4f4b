#include "game/babies/BabyController.h"

#include <algorithm>
#include <array>

#include "engine/audio/AudioToolkit.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/Renderer.h"
#include "engine/presentation/Rig.h"
#include "engine/presentation/SkinnedMeshRenderer.h"
#include "engine/presentation/TweenSystem.h"
#include "game/babies/FaceBlendShape.h"
#include "game/chapters/RunningChapter.h"
#include "game/chapters/SceneThreeManager.h"
#include "game/house/BabyBedManaging.h"
#include "game/house/BabyChairManaging.h"
#include "game/house/ChangingTableManaging.h"
#include "game/player/HandCarry.h"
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
constexpr const char* kLookAtCamera = "LookAtCameraAfterPickup";  // the delayed call of the pick-up
constexpr float kPickupWait = 0.1f;
constexpr float kHandGlideSeconds = 0.25f;
constexpr float kLookAtCameraDelay = 0.25f;
constexpr float kHeadSeconds = 0.05f;
constexpr float kEyesSeconds = 0.15f;
constexpr Vector3 kEyesForward{90, 0, 0};

// The face: one blend step lasts 0.05 s; fixed faces blend in over 1 s, a looping face opens its mouth over
// 0.5 s and closes it over the next 0.5 s.
constexpr float kBlendStep = 0.05f;
constexpr float kFaceBlendSeconds = 1.0f;
constexpr float kMouthSeconds = 0.5f;
constexpr int kShapeCount = 6;

// The weights are in the order of FaceBlendShape. A looping face sets them at once at each cycle start; a
// fixed face blends to them.
struct FaceLook {
    FaceExpression expression;
    std::array<float, kShapeCount> weights;
    bool loops = false;
    float mouthOpensTo = 0;
    float shortestCycle = 0;
    float longestCycle = 0;
};

constexpr std::array<FaceLook, 7> kFaceLooks{{
    {FaceExpression::neutral, {0, 0, 0, 15, 0, 100}},
    {FaceExpression::bigSmile, {0, 0, 75, 0, 0, 0}},
    {FaceExpression::normalSmile, {0, 0, 30, 0, 0, 0}},
    {FaceExpression::sadFace, {70, 0, 0, 60, 0, 0}},
    {FaceExpression::crying, {70, 0, 0, 60, 0, 0}, true, 50, 1.75f, 2.5f},
    {FaceExpression::Angry, {0, 100, 0, 60, 0, 0}, true, 50, 1.75f, 2.5f},
    {FaceExpression::horror, {0, 100, 0, 60, 0, 0}, true, 100, 2.5f, 2.5f},
}};

const FaceLook* FindLook(FaceExpression expression) {
    for (const FaceLook& look : kFaceLooks)
        if (look.expression == expression) return &look;
    return nullptr;
}

float CycleSeconds(const FaceLook& look) {
    if (look.shortestCycle == look.longestCycle) return look.shortestCycle;
    return engine::Random::Range(look.shortestCycle, look.longestCycle);
}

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

// Slots 0 and 1 of the renderer's list; the slots after them stay as they are.
void SetFirstTwoMaterials(engine::Renderer& renderer, const engine::Material& first,
                          const engine::Material& second) {
    std::vector<engine::Material> materials = renderer.materials();
    if (materials.size() < 2) materials.resize(2);
    materials[0] = first;
    materials[1] = second;
    renderer.SetMaterials(std::move(materials));
}

void Consume(const Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.get()) engine::Destroy(*o);
}

// Whether chapter `levelNumber`'s manager is there and stands at `step`.
bool ChapterAtStep(int levelNumber, int step) {
    const ChapterManager* manager = RunningChapter::Manager(levelNumber);
    return manager && manager->levelStepCount == step;
}

void LaughAfterMeal(engine::Transform& head) {
    engine::AudioToolkit::PlayAttached("BabyLaugh", head, 100, 1, 0);
}

}  // namespace

void BabyController::Awake() {
    const std::array<Ref<engine::Transform>, 3> bones{spine, spineOne, spineTwo};
    for (std::size_t i = 0; i < bones.size(); ++i) {
        spineStartLocalPosition[i] = bones[i]->localPosition();
        spineStartLocalEuler[i] = bones[i]->localEulerAngles();
    }
    animator = GetComponent<engine::Animator>();
    animator->SetBool(startingStateName, true);
    for (engine::Collider* collider : gameObject().GetComponentsInChildren<engine::Collider>()) {
        if (collider->gameObject().name == kDetectionTargetName) continue;
        collider->sharedMaterial = ragdollColsPhysicMat;
        ragdollColliders.emplace_back(collider);
    }
    DeactivateRagdollMode();
    ActivateAFaceExpression(FaceExpression::neutral);
}

void BabyController::OnDestroy() {
    HandCarry::EmptyHandIfHolding(gameObject());
}

void BabyController::ActivateAnAnimState(const std::string& stateName) {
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
    pickupRoutine_ = StartRoutine(PickupRoutine(hand));
}

engine::Routine BabyController::PickupRoutine(Ref<engine::Transform> hand) {
    DeactivateRagdollMode();
    animator->SetEnabled(true);
    animator->SetBool(kPickupPose, true);
    co_await engine::Seconds(kPickupWait);

    engine::Transform& anchor = *hand;  // a missing anchor fails before the baby has changed
    animator->SetEnabled(false);
    SetIS_PICKED(true);
    ControlBabyInteractibility(false);
    HandGlide::Into(transform(), anchor, pickedLocalPosition, pickedLocalEuler, kHandGlideSeconds);
    MakeRagdollSolid(afterPickUpLayer);
    SetLoose(pickedRagdollRigidbodies, true);
    Invoke(kLookAtCamera, kLookAtCameraDelay);
    RestoreSpinePose();
    ReleaseFromHolder();
    HandCarry::PlayPickSound();
}

void BabyController::CancelPendingPickup() {
    CancelInvoke(kLookAtCamera);
    if (!IsRoutineRunning(pickupRoutine_)) return;
    StopRoutine(pickupRoutine_);
    ReleaseFromHolder();
}

void BabyController::DropTheBaby() {
    CancelPendingPickup();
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

// Face.

void BabyController::ActivateAFaceExpression(FaceExpression expression) {
    if (const FaceLook* look = FindLook(expression)) loopFaceAnimation = look->loops;
    currentFaceExpression = expression;
    StartRoutine(FaceExpressionRoutine());
}

engine::Routine BabyController::FaceExpressionRoutine() {
    const FaceLook* look = FindLook(currentFaceExpression);
    if (!look) co_return;
    if (!look->loops) {
        for (int shape = 0; shape < kShapeCount; ++shape)
            StartRoutine(BlendFaceShapeRoutine(shape, look->weights[shape], kFaceBlendSeconds, {}));
        co_return;
    }
    while (loopFaceAnimation) {
        for (int shape = 0; shape < kShapeCount; ++shape)
            faceSkinnedMR->SetBlendShapeWeight(shape, look->weights[shape]);
        StartRoutine(BlendFaceShapeRoutine(static_cast<int>(FaceBlendShape::mouthOpen), look->mouthOpensTo,
                                           kMouthSeconds, [this] { CloseMouth(); }));
        co_await engine::Seconds(CycleSeconds(*look));
    }
}

// Each step adds its share to the weight as it stands then, so blends running together on one shape add up;
// the last step lands exactly on the target.
engine::Routine BabyController::BlendFaceShapeRoutine(int shapeIndex, float targetValue, float duration,
                                                      std::function<void()> AfterEndAction) {
    const float exactSteps = duration / kBlendStep;
    const int steps = static_cast<int>(exactSteps);
    const float increment = (targetValue - faceSkinnedMR->GetBlendShapeWeight(shapeIndex)) / exactSteps;
    for (int i = 0; i < steps; ++i) {
        faceSkinnedMR->SetBlendShapeWeight(shapeIndex,
                                           faceSkinnedMR->GetBlendShapeWeight(shapeIndex) + increment);
        co_await engine::Seconds(kBlendStep);
    }
    faceSkinnedMR->SetBlendShapeWeight(shapeIndex, targetValue);
    if (AfterEndAction) AfterEndAction();
}

void BabyController::CloseMouth() {
    StartRoutine(BlendFaceShapeRoutine(static_cast<int>(FaceBlendShape::mouthOpen), 0, kMouthSeconds, {}));
}

void BabyController::ControlHorrorMode(bool on) {
    if (useClownGirlModel) {
        const engine::Material& face = on ? clownGHorrorFaceMat : clownGFaceNormalMat;
        SetFirstTwoMaterials(*clownGirlBodyMesh, on ? clownGBodyScaryMat : clownGBodyNormalMat,
                             clownGSkinColorMat);
        clownGirlEyesMesh->SetMaterial(face);
        SetFirstTwoMaterials(*clownGirlFaceMesh, face, clownGBrownMat);
    } else if (useBabyGirlModel) {
        const engine::Material& face = on ? blueGHorrorFaceMat : blueGNormalFaceMat;
        blueGEyesMesh->SetMaterial(face);
        blueGFaceMesh->SetMaterial(face);
        blueGFaceMask->SetActive(on);
    } else if (useClownBoyModel) {
        const engine::Material& face = on ? clownBHorrorFaceMat : clownBNormFaceMat;
        clownBClothesMesh->SetMaterial(on ? clownBHorrorClothesMat : clownBNormalClothesMat);
        clownBBodyFaceMesh->SetMaterial(face);
        clownBEyesMesh->SetMaterial(face);
    }
    isInHorror = on;
}

// Needs.

void BabyController::FeedTheBabyWithMilk(Ref<engine::GameObject> bottle) {
    HandCarry::PlayPickSound();
    eatingFoodParticlesSystem->Play();
    Consume(bottle);
    isHungry = false;
    ReactAfterFeeding();
}

void BabyController::ReactAfterFeeding() {
    if (RunningChapter::Is(0)) {
        ActivateAFaceExpression(FaceExpression::normalSmile);
        LaughAfterMeal(*headRigTR);
        RunningChapter::Report(0, 0, 1);
    } else if (RunningChapter::Is(1) && ChapterAtStep(1, 9)) {
        fartParticlesSystem->Play();
        isFarting = true;
        ActivateAFaceExpression(FaceExpression::bigSmile);
        engine::AudioToolkit::Play("FartAfterEat");
        RunningChapter::Report(1, 5, 1);
        LaughAfterMeal(*headRigTR);
    } else if (RunningChapter::Is(2) && ChapterAtStep(2, 12)) {
        // Chapter two's own milestone makes the baby smile and laugh.
        RunningChapter::Report(2, 6, 0);
    }
}

void BabyController::ChangeTheBabyDiapers(Ref<engine::GameObject> diaper) {
    fartParticlesSystem->Stop();
    isFarting = false;
    changingDiaperParticlesSystem->Play();
    Consume(diaper);
    HandCarry::PlayPickSound();
    ReactAfterDiaperChange();
}

void BabyController::ReactAfterDiaperChange() {
    if (!RunningChapter::Is(1)) return;
    RunningChapter::Report(1, 5, 4);
    engine::AudioToolkit::Play("BabyLaugh");
}

void BabyController::HealBabyWithMagicWand() {
    babyHealingParticlesSystem->Play();
    ControlHorrorMode(false);
    ActivateAFaceExpression(FaceExpression::normalSmile);
    if (!RunningChapter::Is(3)) {
        DropTheBaby();
        return;
    }
    if (ChapterAtStep(3, 9)) SceneThreeManager::instance->BabyHealedLastStep(*this);
}

void BabyController::MakeTheBabyFart(bool on) {
    if (on)
        fartParticlesSystem->Play();
    else
        fartParticlesSystem->Stop();
    isFarting = on;
}

}  // namespace game
