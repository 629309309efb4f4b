#pragma once
// The validation pass that ends every scene builder. Unknown method names and arguments of the wrong type are
// already recorded by `scene.Bind`; this pass adds the wiring that a scene editor would flag: a reference
// field left empty and an object that the game's code finds by its name or tag but that the scene lacks. Each
// gap becomes a build error of the scene, so the engine refuses the load and lists all of them at once.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

namespace scenes {

class SceneWiring {
public:
    explicit SceneWiring(engine::Scene& scene) : scene_(scene) {}

    // `what` names the field, "InteractionManager.touchControlsRig".
    template <class T>
    void Require(const engine::Ref<T>& field, std::string_view what) {
        if (!field) Missing("the reference " + std::string(what) + " is not wired");
    }
    // An object of that exact name (or scene path) in the scene.
    void RequireObject(std::string_view nameOrPath, std::string_view lookedUpBy);
    // At least one object with that tag in the scene.
    void RequireTag(std::string_view tag, std::string_view lookedUpBy);

private:
    void Missing(std::string message);

    engine::Scene& scene_;
};

}  // namespace scenes
