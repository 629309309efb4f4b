// The baby's face: the expressions blended over the face's shapes, and the horror look made by material
// swaps.
#include "game/babies/BabyController.h"

#include <array>
#include <functional>

#include "engine/core/Random.h"
#include "engine/presentation/Renderer.h"
#include "engine/presentation/SkinnedMeshRenderer.h"
#include "game/babies/FaceBlendShape.h"

namespace game {

namespace {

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

// Slots 0 and 1 of the renderer's list; the slots after them stay as they are.
void SetFirstTwoMaterials(engine::Renderer& renderer, const engine::Material& first,
                          const engine::Material& second) {
    std::vector<engine::Material> materials = renderer.materials();
    if (materials.size() < 2) materials.resize(2);
    materials[0] = first;
    materials[1] = second;
    renderer.SetMaterials(std::move(materials));
}

}  // namespace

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

}  // namespace game
