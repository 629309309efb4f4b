/*
 * Builds the touch canvas and the player rig with the scenes' own builders. The overload that
 * takes a scene does the building; the others reach it through BuildWoken, which runs it inside a
 * prefab's callback so that waking waits for the wiring.
 */
#include "tests/support/PlayerRigFixture.h"

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"

namespace testing_support {

game::PlayerController& PlayerRigFixture::player() const {
    return *rig.controller;
}

engine::GameObject& PlayerRigFixture::body() const {
    return rig.controller->gameObject();
}

namespace {

// Outside a scene's build the rig is made as a template, so that it wakes once wired, as in a scene; `finish`
// runs before the wake.
PlayerRigFixture BuildWoken(const scenes::PlayerRigOptions& options,
                            const std::function<void(PlayerRigFixture&)>& finish) {
    PlayerRigFixture built;
    engine::GameObject& holder = engine::Instantiate(
        engine::Prefab{"PlayerRigBuild", [&](engine::GameObject&) {
                           built = BuildPlayerRig(engine::Engine::Current().activeScene(), options);
                           // BuildPlayerRig passes an empty function, which tests false here;
                           // calling it would throw.
                           if (finish) finish(built);
                       }});
    // The callback ignores the holder and builds into the active scene, so the rig outlives the
    // holder.
    engine::Destroy(holder);
    return built;
}

}  // namespace

PlayerRigFixture BuildPlayerRig(const scenes::PlayerRigOptions& options) {
    return BuildWoken(options, {});
}

PlayerRigFixture BuildPlayerRig(engine::Scene& scene, const scenes::PlayerRigOptions& options) {
    PlayerRigFixture built;
    built.canvas = scenes::BuildTouchCanvas(scene);
    built.rig = scenes::BuildPlayerRig(scene, built.canvas, options);
    built.player().blockMovementOnly = true;
    return built;
}

PlayerRigFixture BuildIdlePlayerRig(const scenes::PlayerRigOptions& options) {
    // Switching the components off in this callback, not after BuildWoken returns, puts it ahead
    // of the wake.
    return BuildWoken(options, [](PlayerRigFixture& built) {
        built.rig.controller->SetEnabled(false);
        built.rig.interaction->SetEnabled(false);
    });
}

}  // namespace testing_support
