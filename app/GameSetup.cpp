#include "app/GameSetup.h"

#include <fstream>

#include "engine/core/Engine.h"
#include "scenes/demo/DemoScene.h"

namespace app {

// Until the game's own scenes exist, the demo is the whole build.
void RegisterScenes(engine::Engine& engine) { scenes::RegisterDemoScene(engine, 0); }

// No analytics log, audio log or game state to read yet: the console shows none of them.
ConsoleHooks MakeConsoleHooks() { return {}; }

// The SDK simulations do not exist yet; a profile is only checked to be readable so that a wrong path is
// caught.
engine::Result<void> ApplySimulationProfile(engine::Engine& /*engine*/,
                                            const std::filesystem::path& profile) {
    std::ifstream in(profile);
    if (!in) return engine::Fail("cannot read the simulation profile " + profile.string());
    return {};
}

}  // namespace app
