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

// Builds the canvas and the rig into `scene` (the active scene when none is given); the controller does not
// walk the body (`blockMovementOnly`) unless the test lets it.
PlayerRigFixture BuildPlayerRig(engine::Scene& scene, const scenes::PlayerRigOptions& options = {});
PlayerRigFixture BuildPlayerRig(const scenes::PlayerRigOptions& options = {});

}  // namespace testing_support
