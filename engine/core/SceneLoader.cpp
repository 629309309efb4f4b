/*
 * Keeps the build list and carries out scene loads. Request only notes an index; CompleteRequest
 * later hands it to LoadNow, which builds the new scene beside the current one and lets the core
 * swap them only if no error was recorded.
 */
#include "engine/core/SceneLoader.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/detail/EngineCore.h"

namespace engine {

void Engine::SceneLoader::Register(int buildIndex, std::string name, SceneManager::Builder builder) {
    registry_[buildIndex] = Entry{std::move(name), std::move(builder)};
}

void Engine::SceneLoader::Request(int buildIndex, AsyncOperation operation) {
    requested_ = buildIndex;
    operations_.push_back(std::move(operation));
}

void Engine::SceneLoader::CompleteRequest() {
    if (requested_ == kNoRequest) return;
    // Index and operations are taken out before loading, so a request made by a callback of the
    // new scene is queued for a later call.
    const int index = std::exchange(requested_, kNoRequest);
    auto operations = std::move(operations_);
    operations_.clear();
    // Failure is only logged and the operations still complete, so nobody waits forever on a
    // failed load.
    if (auto loaded = LoadNow(index); !loaded) Log::Error("Scene load failed: " + loaded.error());
    // A superseded request is done too: only the latest one is loaded.
    for (const auto& op : operations) op.Complete();
}

Result<void> Engine::SceneLoader::LoadNow(int buildIndex) {
    auto entry = registry_.find(buildIndex);
    if (entry == registry_.end()) return Fail("no scene with build index " + std::to_string(buildIndex));
    auto scene = std::make_unique<Scene>(buildIndex, entry->second.name);
    const std::vector<GameObject*> made = core_.Construct(
        *scene, [&] { Guard("scene '" + entry->second.name + "'", [&] { entry->second.builder(*scene); }); });
    if (!scene->errors_.empty()) {
        std::string all;
        for (const auto& e : scene->errors_) all += (all.empty() ? "" : "; ") + e;
        // The objects point to `scene`, so they must go before it is freed on return.
        core_.Discard(made);
        return Fail("scene '" + scene->name() + "' did not build: " + all);
    }
    core_.ReplaceActiveScene(std::move(scene), made);
    Log::Info("Scene loaded: " + std::to_string(buildIndex) + " " + core_.activeScene().name());
    return {};
}

}  // namespace engine
