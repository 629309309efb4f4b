#pragma once
// The engine's scene loads (internal): the build list by index, and the load that game code requested during
// a frame, completed at the start of the next one. A load is built first; a build that reported errors (or
// threw) is discarded with every error listed and the current scene stays. A later request in the same frame
// replaces an earlier one, whose operation is reported done too.
#include <map>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/Result.h"
#include "engine/core/SceneManager.h"

namespace engine {

class Engine::SceneLoader {
public:
    explicit SceneLoader(Core& core) : core_(core) {}

    void Register(int buildIndex, std::string name, SceneManager::Builder builder);
    int count() const { return static_cast<int>(registry_.size()); }

    void Request(int buildIndex, AsyncOperation operation);
    // Step 3 of the frame: loads what was requested, then reports every request of it done.
    void CompleteRequest();
    Result<void> LoadNow(int buildIndex);

private:
    struct Entry {
        std::string name;
        SceneManager::Builder builder;
    };
    static constexpr int kNoRequest = -1;

    Core& core_;
    std::map<int, Entry> registry_;
    int requested_ = kNoRequest;
    std::vector<AsyncOperation> operations_;
};

}  // namespace engine
