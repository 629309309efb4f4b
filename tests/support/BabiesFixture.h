#pragma once
// A small house for the baby and furniture tests: a floor, the player as the chapter scenes build it (its
// controller names the running chapter; its camera is the main camera, with the hand anchor for the baby),
// one recording double per chapter manager, and one baby with a small ragdoll (hips, an arm that hangs loose
// in the hand, a leg), a spine, a head rig with two eyes, a six-shape face, a head follower rig and its
// particle systems (the tests of the three models add their renderers). The player controller and the
// interaction manager are switched off and the doubles sit on an inactive object: the tests read their fields
// and call them directly, and none of their own frame logic runs.
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/Rig.h"
#include "engine/presentation/SkinnedMeshRenderer.h"
#include "game/babies/BabyController.h"
#include "game/chapters/SceneOneManager.h"
#include "game/chapters/SceneThreeManager.h"
#include "game/chapters/SceneTwoManager.h"
#include "game/chapters/TutoSceneManager.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"
#include "tests/support/AudioPlays.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlayerRigFixture.h"
#include "tests/support/RecordingManager.h"

namespace game_babies_tests {

// A point within `tolerance` of `expected`; a rotation within half a degree of the Euler angles
// `expectedEuler`.
MATCHER_P2(NearPoint, expected, tolerance, "") {
    return glm::length(arg - expected) <= tolerance;
}
MATCHER_P(NearRotation, expectedEuler, "") {
    return engine::Angle(arg, engine::Euler(expectedEuler)) < 0.5f;
}

using testing_support::PlaysOf;
using testing_support::RecordingManager;
using testing_support::Report;

class BabiesTest : public testing_support::EngineTest {
protected:
    // A frame of 1/100 s.
    static constexpr float kDt = 0.01f;
    static constexpr int kInteractLayer = 8;
    static constexpr int kAfterPickUpLayer = 10;

    BabiesTest();
    ~BabiesTest() override { engine::Physics::ResetSettings(); }

    void Frames(int n) { Step(n, kDt); }
    void Seconds(double s) { Frames(static_cast<int>(s * 100 + 0.5)); }

    void SetChapter(int levelNumber) { player->levelNumber = levelNumber; }
    // The running chapter's manager double, with its step counter set.
    game::ChapterManager& ChapterAt(int levelNumber, int step);
    // Destroys the recording doubles (the next frame's end removes them).
    void RemoveChapterManagers();
    // Records the baby in the hand, as the interaction manager does on a pick-up.
    void TakeBabyIntoHand();
    // A pick-up into the hand anchor, stepped until the glide into the hand has landed.
    void PickUpFully();

    // The baby's pose bools that are on.
    std::vector<std::string> PoseBoolsOn() const;
    std::vector<float> FaceWeights() const;
    bool RagdollPassive() const;  // every ragdoll collider a trigger, every body kinematic without gravity
    bool AllBodiesLoose() const;  // every body dynamic under gravity
    bool Interactable() const;    // the detection collider enabled on the interactable layer

    testing_support::PlayerRigFixture playerRig;
    engine::GameObject* camera = nullptr;
    engine::Transform* babyPos = nullptr;
    game::PlayerController* player = nullptr;
    game::InteractionManager* hand = nullptr;
    engine::GameObject* managers = nullptr;
    std::vector<Report> reports;

    engine::GameObject* babyObject = nullptr;
    game::BabyController* baby = nullptr;
    engine::Animator* animator = nullptr;
    engine::CapsuleCollider* detection = nullptr;
    engine::Rigidbody* hipsBody = nullptr;
    engine::Rigidbody* armBody = nullptr;  // the limb that hangs loose in the hand
    engine::Rigidbody* legBody = nullptr;
    engine::Transform* head = nullptr;
    engine::Transform* leftEye = nullptr;
    engine::Transform* spine = nullptr;
    engine::SkinnedMeshRenderer* face = nullptr;
    engine::Rig* headFollower = nullptr;

private:
    void BuildBaby();
    void BuildBabyRig(engine::GameObject& root);
};

}  // namespace game_babies_tests
