#pragma once
// Notes every scene load of the engine (build index and name) for the console's "[scene]" lines. A reload of
// the same scene counts as a load.
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace app {

class SceneLoadRecorder final : public engine::EngineSystem {
public:
    struct Load {
        int buildIndex;
        std::string name;
    };

    void OnSceneLoaded(engine::Scene& scene) override;
    const std::vector<Load>& loads() const { return loads_; }

private:
    std::vector<Load> loads_;
};

}  // namespace app
