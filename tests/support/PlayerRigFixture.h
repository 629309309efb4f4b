#pragma once
// The player as the chapter scenes make it, built with the scenes' own builders in the active scene: the
// touch canvas (rig, prompt, pause and game-over panels) and the player rig (body "Player" with its capsule,
// controller, footsteps and audio source; camera "PlayerCamera" with the interaction manager and the four
// hand anchors). Tests that need a player take this one rather than assembling a body by hand, so that a
// change to the rig reaches them.
#include "scenes/PlayerRig.h"
#include "scenes/TouchCanvas.h"

namespace testing_support {

struct PlayerRigFixture {
    scenes::TouchCanvas canvas;
    scenes::PlayerRig rig;

    game::PlayerController& player() const;
    engine::GameObject& body() const;
};

// Builds the canvas and the rig into `scene` (the active scene when none is given, then as a template, so
// that the rig wakes once wired as in a scene's build); the controller does not
// walk the body (`blockMovementOnly`) unless the test lets it.
PlayerRigFixture BuildPlayerRig(engine::Scene& scene, const scenes::PlayerRigOptions& options = {});
PlayerRigFixture BuildPlayerRig(const scenes::PlayerRigOptions& options = {});
// The same rig in the active scene with its player controller and interaction manager switched off before
// their first frame: they have woken (the instances are set, the prompt's controls hidden), but neither
// starts nor runs a frame, so the tests that call them directly see only what they call. The objects stay
// active: the camera is the main camera and the hand anchors follow it.
PlayerRigFixture BuildIdlePlayerRig(const scenes::PlayerRigOptions& options = {});

}  // namespace testing_support
