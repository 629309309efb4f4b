#pragma once
// The first-person player as every chapter scene holds it. The body ("Player", tagged and layered as the
// player) carries the player controller, its character controller (a 1.5 m capsule whose feet are 0.76 m
// below the body's origin, the height the chapters' fixed player poses use), the footsteps and their audio
// source. Its first child is the camera ("PlayerCamera", the main camera, 0.7 m above the origin) with the
// camera rig's lens and the interaction manager, and under the camera the four hand anchors. The interaction
// manager is wired to the touch canvas, and the pause panel's resume and main-menu buttons to it.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {
class InteractionManager;
class PlayerController;
}  // namespace game

namespace scenes {

struct TouchCanvas;

struct PlayerRigOptions {
    engine::Vector3 position;  // of the body
    float yaw = 0;             // degrees, positive turns right
    int levelNumber = 0;       // the scene's chapter: 0 tutorial, 1 to 3
};

struct PlayerRig {
    engine::Ref<game::PlayerController> controller;
    engine::Ref<game::InteractionManager> interaction;
    engine::Ref<engine::Transform> camera;
};

PlayerRig BuildPlayerRig(engine::Scene& scene, const TouchCanvas& canvas, const PlayerRigOptions& options);

class SceneWiring;
// What the player's code looks up by name in every chapter scene: the "Player" object, a baby's "Detection
// Target", the stairs and main-camera tags (the rig's wired fields are checked by the scene's fields pass).
void RequirePlayerRig(SceneWiring& wiring);

}  // namespace scenes
