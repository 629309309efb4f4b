#include "tests/support/PlayerRigFixture.h"

#include "engine/core/Engine.h"
#include "game/player/PlayerController.h"

namespace testing_support {

game::PlayerController& PlayerRigFixture::player() const {
    return *rig.controller;
}

engine::GameObject& PlayerRigFixture::body() const {
    return rig.controller->gameObject();
}

PlayerRigFixture BuildPlayerRig(const scenes::PlayerRigOptions& options) {
    return BuildPlayerRig(engine::Engine::Current().activeScene(), options);
}

PlayerRigFixture BuildPlayerRig(engine::Scene& scene, const scenes::PlayerRigOptions& options) {
    PlayerRigFixture built;
    built.canvas = scenes::BuildTouchCanvas(scene);
    built.rig = scenes::BuildPlayerRig(scene, built.canvas, options);
    built.player().blockMovementOnly = true;
    return built;
}

}  // namespace testing_support
