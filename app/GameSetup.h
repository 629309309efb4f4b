#pragma once
// The seams between the console and the game: the one place that says who the game is, which scenes the
// build has, what the console reads of the game and its services, and how a simulation profile is applied.
// `norvask play` and the end-to-end tests both go through these.
#include <filesystem>

#include "app/ConsoleHooks.h"
#include "engine/core/Result.h"

namespace engine {
class Engine;
}

namespace app {

// Gives the engine the game's identity: its store identifier, the name its web requests carry and its data
// folder's name. Called once at start, before anything touches the data folder.
void SetGameIdentity();
// Registers every scene of the build at its build index.
void RegisterScenes(engine::Engine& engine);
// The analytics and audio feeds and the game probe of the console.
ConsoleHooks MakeConsoleHooks();
// Applies a simulation profile for the SDKs (consent, ad fills, delays...).
engine::Result<void> ApplySimulationProfile(engine::Engine& engine, const std::filesystem::path& profile);

}  // namespace app
