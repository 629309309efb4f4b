/*
 * Builds the scene the baby tests share and answers their questions about it. The constructor lays
 * the floor, then makes the player rig, the manager doubles and last the baby, whose prefab
 * callback fills in the fixture's pointers. The pick-up helpers go through the hand and the baby's
 * controller and then step time. The const queries step nothing: they read the animator, the face
 * and the ragdoll as they stand.
 */
#include "tests/support/BabiesFixture.h"

#include "engine/core/Prefab.h"
#include "tests/support/RecordingManagers.h"

using namespace engine;
using testing_support::Inactive;

namespace game_babies_tests {

namespace {

// The position is local to `parent`, and the remaining arguments go on to AddComponent. The caller
// gets the component, not the object.
template <class T, class... Args>
T& Child(Transform& parent, const std::string& name, const Vector3& localPosition, Args&&... args) {
    GameObject& o = GameObject::Create(name, &parent);
    o.transform().SetLocalPosition(localPosition);
    return o.AddComponent<T>(std::forward<Args>(args)...);
}
}  // namespace

BabiesTest::BabiesTest() {
    GameObject& floor = GameObject::Create("Floor");
    // The box is one unit high and centred half a unit down, so its top face lies at y = 0.
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>(Vector3{40, 1, 40});

    // The camera stands away from the baby and turned, so that a pose kept in the wrong space shows.
    playerRig = testing_support::BuildIdlePlayerRig({.position = {3, 0.8f, -2}, .yaw = 60});
    player = playerRig.rig.controller.get();
    hand = playerRig.rig.interaction.get();
    camera = &playerRig.rig.camera->gameObject();
    camera->transform().SetLocalEulerAngles({10, 0, 0});
    babyPos = hand->babyPos.get();

    // Nothing wakes on an inactive object, so AddRecordingManagers fills the managers' instance
    // places itself; ChapterAt reads them there.
    managers = &Inactive("Managers");
    testing_support::AddRecordingManagers(*managers, &reports);

    BuildBaby();
}

// The baby is a template, as in the house: its components wake once the whole rig has been built and wired.
void BabiesTest::BuildBaby() {
    Instantiate(Prefab{"ClownBabyGirl", [this](GameObject& rootObject) { BuildBabyRig(rootObject); }});
}

void BabiesTest::BuildBabyRig(GameObject& rootObject) {
    babyObject = &rootObject;
    Transform& root = babyObject->transform();
    root.SetPosition({0, 0.6f, 1});
    baby = &babyObject->AddComponent<game::BabyController>();
    animator = &babyObject->AddComponent<Animator>();
    headFollower = &babyObject->AddComponent<Rig>();
    baby->additionalRig = headFollower;
    baby->interactLayer = kInteractLayer;
    baby->afterPickUpLayer = kAfterPickUpLayer;
    baby->ragdollColsPhysicMat = std::make_shared<PhysicMaterial>(PhysicMaterial{"BabyRagdoll"});

    detection = &Child<CapsuleCollider>(root, "Detection Target", {0, 0, 0}, 0.2f, 0.6f);
    detection->gameObject().layer = kInteractLayer;
    baby->babyDetectionCol = detection;

    const Vector3 limb{0.12f, 0.12f, 0.12f};
    Child<BoxCollider>(root, "Hips", {0, 0, 0}, Vector3{0.2f, 0.2f, 0.2f});
    // Child returned the collider, so the object is found again by name to receive its body.
    hipsBody = &root.Find("Hips")->gameObject().AddComponent<Rigidbody>();
    Child<BoxCollider>(root, "LeftArm", {0.25f, 0.1f, 0}, limb);
    armBody = &root.Find("LeftArm")->gameObject().AddComponent<Rigidbody>();
    Child<BoxCollider>(root, "RightLeg", {0.1f, -0.25f, 0}, limb);
    legBody = &root.Find("RightLeg")->gameObject().AddComponent<Rigidbody>();
    baby->allRagdollRigidBodies = {hipsBody, armBody, legBody};
    baby->pickedRagdollRigidbodies = {armBody};

    // Each spine node hangs under the one before and the head under the last, so turning a lower
    // node carries everything above it along.
    spine = &GameObject::Create("Spine", &root).transform();
    spine->SetLocalPosition({0, 0.1f, 0});
    spine->SetLocalEulerAngles({5, 0, 0});
    Transform& spineOne = GameObject::Create("Spine1", spine).transform();
    spineOne.SetLocalPosition({0, 0.1f, 0.01f});
    Transform& spineTwo = GameObject::Create("Spine2", &spineOne).transform();
    spineTwo.SetLocalPosition({0, 0.1f, 0});
    spineTwo.SetLocalEulerAngles({0, 0, 3});
    baby->spine = spine;
    baby->spineOne = &spineOne;
    baby->spineTwo = &spineTwo;

    head = &GameObject::Create("HeadRig", &spineTwo).transform();
    head->SetLocalPosition({0, 0.15f, 0});
    leftEye = &GameObject::Create("LeftEye", head).transform();
    Transform& rightEye = GameObject::Create("RightEye", head).transform();
    baby->headRigTR = head;
    baby->leftEyeTR = leftEye;
    baby->rightEyeTR = &rightEye;

    face = &Child<SkinnedMeshRenderer>(root, "Face", {0, 0.4f, 0.05f}, 6);
    baby->faceSkinnedMR = face;
    baby->eatingFoodParticlesSystem = &Child<ParticleSystem>(root, "EatingFood", {0, 0, 0});
    baby->fartParticlesSystem = &Child<ParticleSystem>(root, "Fart", {0, 0, 0});
    baby->changingDiaperParticlesSystem = &Child<ParticleSystem>(root, "ChangingDiaper", {0, 0, 0});
    baby->babyHealingParticlesSystem = &Child<ParticleSystem>(root, "Healing", {0, 0, 0});
}

// The level number is the index into the table, tutorial first, so it must lie between 0 and 3.
// The manager found there is dereferenced at once: call this before RemoveChapterManagers, not
// after it.
game::ChapterManager& BabiesTest::ChapterAt(int levelNumber, int step) {
    SetChapter(levelNumber);
    game::ChapterManager* managersByChapter[] = {
        game::TutoSceneManager::instance.get(), game::SceneOneManager::instance.get(),
        game::SceneTwoManager::instance.get(), game::SceneThreeManager::instance.get()};
    game::ChapterManager& manager = *managersByChapter[levelNumber];
    manager.levelStepCount = step;
    return manager;
}

// The frame is stepped here so that the doubles are gone when the call returns.
void BabiesTest::RemoveChapterManagers() {
    Destroy(*managers);
    Frames(1);
}

void BabiesTest::TakeBabyIntoHand() {
    hand->hand().TakeBaby(*babyObject);
}

// The hand has to record the baby as well as the controller starting the glide, since neither call
// here stands in for the other. The wait is 40 frames of 0.01 s.
void BabiesTest::PickUpFully() {
    TakeBabyIntoHand();
    baby->PickupTheBaby(babyPos);
    Seconds(0.4);
}

// The names come in the order of the controller's own list, and a bool missing from that list is
// not reported.
std::vector<std::string> BabiesTest::PoseBoolsOn() const {
    std::vector<std::string> on;
    for (const std::string& name : baby->animStateNames)
        if (animator->GetBool(name)) on.push_back(name);
    return on;
}

std::vector<float> BabiesTest::FaceWeights() const {
    std::vector<float> weights;
    for (int i = 0; i < face->blendShapeCount(); ++i) weights.push_back(face->GetBlendShapeWeight(i));
    return weights;
}

// This is not the opposite of AllBodiesLoose: with the arm loose and the hips still kinematic,
// both return false. The colliders are looked at only here.
bool BabiesTest::RagdollPassive() const {
    for (const Ref<Collider>& c : baby->ragdollColliders)
        if (!c->isTrigger) return false;
    for (const Ref<Rigidbody>& b : baby->allRagdollRigidBodies)
        if (!b->isKinematic || b->useGravity) return false;
    return true;
}

bool BabiesTest::AllBodiesLoose() const {
    for (const Ref<Rigidbody>& b : baby->allRagdollRigidBodies)
        if (b->isKinematic || !b->useGravity) return false;
    return true;
}

// Both conditions count: an enabled collider that has moved to kAfterPickUpLayer is not
// interactable.
bool BabiesTest::Interactable() const {
    return detection->enabled() && detection->gameObject().layer == kInteractLayer;
}

}  // namespace game_babies_tests
