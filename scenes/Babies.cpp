/*
 * Assembles a baby in code: a root with controller and animator, then the skeleton, the renderers
 * and materials of the chosen model, and last the effects and the head rig. The controller is the
 * state that the steps share: each stores what it built in the controller's fields, and later
 * steps read some of them back. The skeleton therefore has to exist before the model is dressed.
 * The placing of the babies at home runs this three times, links one baby with the high chair and
 * hands all three to the chapter manager.
 */
#include "scenes/Babies.h"

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/Rig.h"
#include "engine/presentation/SkinnedMeshRenderer.h"
#include "game/babies/BabyController.h"
#include "game/babies/FaceBlendShape.h"
#include "game/chapters/ChapterManager.h"
#include "game/house/BabyChairManaging.h"
#include "scenes/GreyBox.h"
#include "scenes/GreyBoxHouse.h"
#include "scenes/SceneLayers.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Derived from the last enumerator, so it is right only while baseNeutral stays last and the
// values run from 0 without gaps: with six shapes baseNeutral is 5 and the count 6.
constexpr int kFaceBlendShapes = static_cast<int>(game::FaceBlendShape::baseNeutral) + 1;

// The whole ragdoll is one body on the root: the engine has no joints to hold limbs to a torso, so limbs with
// bodies of their own would fall off the held baby and lie where they fell. As one body the baby is carried,
// dropped and placed whole, and its bones stay where the pose puts them.
void AddRagdollBody(GameObject& root, game::BabyController& baby) {
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.mass = 4.0f;
    // The starting state of a posed baby: kinematic and without gravity, it stays where its
    // transform puts it. Whoever lets it fall has to change this body, the single entry of the
    // controller's list.
    body.isKinematic = true;
    body.useGravity = false;
    baby.allRagdollRigidBodies.emplace_back(body);
}

// Adds a collider but no rigid body, so the limb belongs to the root's body. The arms pass axis 0
// and the legs axis 2, matching the sideways and forward offsets they are given.
void Limb(const char* name, Transform& parent, const Vector3& at, int axis) {
    GreyBox::Node(name, &parent, at).AddComponent<engine::CapsuleCollider>(0.045f, 0.24f, axis).isTrigger =
        true;
}

// Builds from the hips outwards, since each node needs its parent and the controller's spine
// fields serve as parents for the next bone. Offsets are relative to the parent: the head ends up
// 0.1 + 0.1 + 0.08 + 0.08 + 0.12 = 0.48 m above the root. The dressing functions dereference
// headRigTR, which is set here.
void BuildSkeleton(GameObject& root, game::BabyController& baby) {
    AddRagdollBody(root, baby);
    GameObject& hips = GreyBox::Node("Hips", &root.transform(), {0, 0.1f, 0});
    hips.AddComponent<engine::BoxCollider>(Vector3(0.22f, 0.14f, 0.15f)).isTrigger = true;
    GameObject& detection = GreyBox::Node("Detection Target", &hips.transform(), {0, 0.12f, 0});
    detection.layer = SceneLayers::interactable;
    auto& capsule = detection.AddComponent<engine::CapsuleCollider>(0.16f, 0.55f);
    capsule.isTrigger = true;
    // The controller keeps the capsule itself, apart from the hip, head and limb colliders, which
    // it is not handed here.
    baby.babyDetectionCol = &capsule;

    baby.spine = &GreyBox::Node("Spine", &hips.transform(), {0, 0.1f, 0}).transform();
    baby.spineOne = &GreyBox::Node("Spine1", baby.spine.get(), {0, 0.08f, 0}).transform();
    baby.spineTwo = &GreyBox::Node("Spine2", baby.spineOne.get(), {0, 0.08f, 0}).transform();
    GameObject& head = GreyBox::Node("Head", baby.spineTwo.get(), {0, 0.12f, 0});
    head.AddComponent<engine::SphereCollider>(0.1f).isTrigger = true;
    baby.headRigTR = &head.transform();
    baby.leftEyeTR =
        &GreyBox::Node("LeftEye", &head.transform(), {-0.035f, 0.02f, 0.09f}, {90, 0, 0}).transform();
    baby.rightEyeTR =
        &GreyBox::Node("RightEye", &head.transform(), {0.035f, 0.02f, 0.09f}, {90, 0, 0}).transform();
    Limb("LeftArm", *baby.spineTwo, {-0.13f, 0, 0}, 0);
    Limb("RightArm", *baby.spineTwo, {0.13f, 0, 0}, 0);
    Limb("LeftLeg", hips.transform(), {-0.07f, -0.05f, 0.08f}, 2);
    Limb("RightLeg", hips.transform(), {0.07f, -0.05f, 0.08f}, 2);
}

// Hangs the face on the head bone, so it follows the head. The caller stores the result twice: in
// the model's own field for its materials and in faceSkinnedMR, the field that the three models
// share.
engine::SkinnedMeshRenderer& Face(Transform& head, const char* name) {
    return GreyBox::Node(name, &head, {0, 0, 0.05f})
        .AddComponent<engine::SkinnedMeshRenderer>(kFaceBlendShapes);
}

engine::Renderer& Mesh(const char* name, Transform& parent) {
    return GreyBox::Node(name, &parent).AddComponent<engine::MeshRenderer>();
}

// Body and face slots: the clown baby girl's horror look rewrites the first two of each.
void DressClownGirl(GameObject& root, game::BabyController& baby) {
    baby.useClownGirlModel = true;
    baby.clownGBodyNormalMat = "ClownGirl_BodyNormal";
    baby.clownGBodyScaryMat = "ClownGirl_BodyScary";
    baby.clownGSkinColorMat = "ClownGirl_SkinColor";
    baby.clownGFaceNormalMat = "ClownGirl_FaceNormal";
    baby.clownGHorrorFaceMat = "ClownGirl_FaceHorror";
    baby.clownGBrownMat = "ClownGirl_Brown";
    baby.clownGirlBodyMesh = &Mesh("Body", root.transform());
    // The order of the materials is the order of the slots: slot 0 the clothes, slot 1 the skin.
    // The face below likewise has its normal material in slot 0 and the brown one in slot 1.
    // Swapping entries would make a change of look hit the wrong slot.
    baby.clownGirlBodyMesh->SetMaterials({baby.clownGBodyNormalMat, baby.clownGSkinColorMat});
    auto& face = Face(*baby.headRigTR, "Face");
    face.SetMaterials({baby.clownGFaceNormalMat, baby.clownGBrownMat});
    baby.clownGirlFaceMesh = &face;
    baby.faceSkinnedMR = &face;
    // The eyes are a renderer of their own but start with the face's material, so a change of look
    // has to reach both or the eyes keep the old one.
    baby.clownGirlEyesMesh = &Mesh("Eyes", *baby.headRigTR);
    baby.clownGirlEyesMesh->SetMaterial(baby.clownGFaceNormalMat);
}

// Unlike the clown girl, this model has one material slot per renderer, so a look is changed by
// setting a single material on clothes, face and eyes.
void DressClownBoy(GameObject& root, game::BabyController& baby) {
    baby.useClownBoyModel = true;
    baby.clownBNormalClothesMat = "ClownBoy_ClothesNormal";
    baby.clownBHorrorClothesMat = "ClownBoy_ClothesHorror";
    baby.clownBNormFaceMat = "ClownBoy_FaceNormal";
    baby.clownBHorrorFaceMat = "ClownBoy_FaceHorror";
    baby.clownBClothesMesh = &Mesh("Clothes", root.transform());
    baby.clownBClothesMesh->SetMaterial(baby.clownBNormalClothesMat);
    auto& face = Face(*baby.headRigTR, "BodyFace");
    face.SetMaterial(baby.clownBNormFaceMat);
    baby.clownBBodyFaceMesh = &face;
    baby.faceSkinnedMR = &face;
    baby.clownBEyesMesh = &Mesh("Eyes", *baby.headRigTR);
    baby.clownBEyesMesh->SetMaterial(baby.clownBNormFaceMat);
}

void DressBlueGirl(GameObject& root, game::BabyController& baby) {
    baby.useBabyGirlModel = true;
    baby.blueGNormalFaceMat = "BlueGirl_FaceNormal";
    baby.blueGHorrorFaceMat = "BlueGirl_FaceHorror";
    // The body renderer is not stored in the controller: this model has one body material and no
    // horror version of it. Its change of look concerns the face, the eyes and the mask.
    Mesh("Body", root.transform()).SetMaterial("BlueGirl_Body");
    auto& face = Face(*baby.headRigTR, "Face");
    face.SetMaterial(baby.blueGNormalFaceMat);
    baby.blueGFaceMesh = &face;
    baby.faceSkinnedMR = &face;
    baby.blueGEyesMesh = &Mesh("Eyes", *baby.headRigTR);
    baby.blueGEyesMesh->SetMaterial(baby.blueGNormalFaceMat);
    GameObject& mask = GreyBox::Node("FaceMask", baby.headRigTR.get(), {0, 0, 0.1f});
    mask.AddComponent<engine::MeshRenderer>().SetMaterial("BlueGirl_HorrorMask");
    // Built in advance but inactive, so the normal look shows no mask; the controller gets the
    // object, not the renderer, and can switch it as a whole.
    mask.SetActive(false);
    baby.blueGFaceMask = &mask;
}

// Places an effect in front of the root at chest height. The duration is in seconds; nullopt
// stands for an effect without a fixed end, which something has to stop.
engine::ParticleSystem& Effect(const char* name, GameObject& root, std::optional<float> duration) {
    auto& effect =
        GreyBox::Node(name, &root.transform(), {0, 0.35f, 0.1f}).AddComponent<engine::ParticleSystem>();
    effect.duration = duration;
    return effect;
}

void AddEffectsAndRig(GameObject& root, game::BabyController& baby) {
    baby.eatingFoodParticlesSystem = &Effect("EatingFoodParticles", root, 2.0f);
    baby.fartParticlesSystem = &Effect("FartParticles", root, std::nullopt);  // until the diaper is changed
    baby.changingDiaperParticlesSystem = &Effect("ChangingDiaperParticles", root, 2.0f);
    baby.babyHealingParticlesSystem = &Effect("HealingParticles", root, 2.5f);
    baby.additionalRig = &GreyBox::Node("HeadFollowRig", &root.transform()).AddComponent<engine::Rig>();
}

}  // namespace

const char* BabyObjectName(BabyModel model) {
    switch (model) {
        case BabyModel::clownBabyGirl:
            return "ClownBabyGirl";
        case BabyModel::clownBabyBoy:
            return "ClownBabyBoy";
        case BabyModel::blueBabyGirl:
            return "BlueBabyGirl";
    }
    // Reached only by a value outside the enumeration, as the switch covers all three models.
    return "Baby";
}

// Builds one baby at the scene's top level, without a parent, so the placement's position and
// angles are world values. The returned reference is to a component of the new root; the caller
// does not own it.
game::BabyController& BuildBaby(BabyModel model, const BabyPlacement& placement) {
    GameObject& root = GreyBox::Node(BabyObjectName(model), nullptr, placement.position, placement.euler);
    auto& baby = root.AddComponent<game::BabyController>();
    auto& animator = root.AddComponent<engine::Animator>();
    for (const std::string& pose : baby.animStateNames) animator.SetBool(pose, false);
    baby.startingStateName = placement.startingState;
    baby.interactLayer = SceneLayers::interactable;
    baby.afterPickUpLayer = SceneLayers::carried;
    // One material object, held by a shared pointer, is handed to the controller. No collider gets
    // it here.
    auto material = std::make_shared<engine::PhysicMaterial>();
    material->name = "BabyRagdoll";
    material->dynamicFriction = material->staticFriction = 0.8f;
    baby.ragdollColsPhysicMat = std::move(material);
    BuildSkeleton(root, baby);
    switch (model) {
        case BabyModel::clownBabyGirl:
            DressClownGirl(root, baby);
            break;
        case BabyModel::clownBabyBoy:
            DressClownBoy(root, baby);
            break;
        case BabyModel::blueBabyGirl:
            DressBlueGirl(root, baby);
            break;
    }
    AddEffectsAndRig(root, baby);
    return baby;
}

void BuildBabiesAtHome(const GreyBoxHouse& house, game::ChapterManager& manager) {
    auto& chair = *house.highChair;
    // No starting state is given, so the placement's default, "SitOnTable", applies; the two
    // babies on the mat ask for "StayOnGround" instead.
    auto& girl = BuildBaby(BabyModel::clownBabyGirl,
                           {game::BabyChairManaging::babyPosition, game::BabyChairManaging::babyEulers});
    // Chair and baby each record the seating, and all three assignments belong together: with one
    // left out, the chair would count as free or the baby as unseated while she sits in it.
    chair.chairIsFull = true;
    girl.isPutOnChair = true;
    girl.babyChairDECScript = &chair;
    manager.clownBabyGirl = &girl;
    manager.clownBabyBoy =
        &BuildBaby(BabyModel::clownBabyBoy, {GreyBoxHouse::kPlayMatSpots[0], {0, 150, 0}, "StayOnGround"});
    manager.blueBabyGirl =
        &BuildBaby(BabyModel::blueBabyGirl, {GreyBoxHouse::kPlayMatSpots[1], {0, 110, 0}, "StayOnGround"});
}

}  // namespace scenes
