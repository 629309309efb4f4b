#pragma once
// The three babies as rigged grey-box characters. Each root ("ClownBabyGirl", "ClownBabyBoy", "BlueBabyGirl")
// carries the baby controller and its animator (the five pose bools made, all off, before the starting pose
// is switched on). Under it:
//   - the skeleton: "Hips" > "Spine" > "Spine1" > "Spine2" > "Head" (> "LeftEye", "RightEye"), with the arms
//     on "Spine2" and the legs on "Hips";
//   - the ragdoll: colliders on the hips, head, arms and legs, all of one rigid body on the root (without
//     joints in the engine, separate limb bodies would come apart; no limb hangs loose while the baby is
//     held); posed, the colliders are triggers on the default layer and the body is kinematic;
//   - "Detection Target" on the hips: the capsule that the look-at ray finds, on the interactable layer, a
//     trigger so that it never pushes anything; it falls with the body when the baby is dropped;
//   - the model's renderers (the face carries the six face blend shapes), the horror materials, the four
//     particle effects and the head follower's rig layer ("HeadFollowRig").
// While the baby cannot be used, and while it is held, its layers switch to the carried layer.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {
class BabyController;
class ChapterManager;
}  // namespace game

namespace scenes {

enum class BabyModel { clownBabyGirl, clownBabyBoy, blueBabyGirl };

struct BabyPlacement {
    engine::Vector3 position;  // of the root, world
    engine::Vector3 euler;     // world, degrees
    std::string startingState = "SitOnTable";
};

// The object name of each model's baby.
const char* BabyObjectName(BabyModel model);

game::BabyController& BuildBaby(BabyModel model, const BabyPlacement& placement);

struct GreyBoxHouse;
// The babies as the tutorial and chapter one start: the clown baby girl seated in the house's high chair (and
// the chair knowing it), the clown baby boy and the blue baby girl on the play mat; the manager gets all
// three.
void BuildBabiesAtHome(const GreyBoxHouse& house, game::ChapterManager& manager);

}  // namespace scenes
