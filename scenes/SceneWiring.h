#pragma once
// The validation pass that ends every scene builder. Unknown method names and arguments of the wrong type are
// already recorded by `scene.Bind`; this pass adds the wiring that a scene editor would flag: a required
// reference field left empty (each component's field table says which, see engine/core/Fields.h) and an
// object that the game's code finds by its name or tag but that the scene lacks. Each gap becomes a build
// error of the scene, so the engine refuses the load and lists all of them at once.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace engine {
class Scene;
}

namespace scenes {

class SceneWiring {
public:
    explicit SceneWiring(engine::Scene& scene) : scene_(scene) {}

    // The builder followed by the fields pass: how the game registers its scenes, so none skips the pass.
    static engine::SceneManager::Builder Checked(engine::SceneManager::Builder builder);
    // "Object/Component.field" for every required field of every component of the scene left unwired.
    static std::vector<std::string> UnwiredFields(const engine::Scene& scene);

    // Every unwired required field of the scene (a builder made with Checked has this pass already).
    void RequireWiredFields();
    // A field its component may do without that this scene needs all the same (the chapter whose cut scenes
    // use the black panel, the chapter whose dog the player's game over reaches).
    template <class T>
    void RequireHere(const engine::Ref<T>& field, std::string_view what) {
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
