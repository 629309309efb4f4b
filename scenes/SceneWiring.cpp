#include "scenes/SceneWiring.h"

#include "engine/core/Engine.h"

namespace scenes {

void SceneWiring::RequireObject(std::string_view nameOrPath, std::string_view lookedUpBy) {
    if (nameOrPath.find('/') == std::string_view::npos ? !scene_.FindAll(nameOrPath).empty()
                                                       : scene_.Find(nameOrPath) != nullptr)
        return;
    Missing("no object named '" + std::string(nameOrPath) + "', which " + std::string(lookedUpBy) +
            " looks up");
}

void SceneWiring::RequireTag(std::string_view tag, std::string_view lookedUpBy) {
    for (const engine::GameObject* o : engine::Engine::Current().ObjectsOf(scene_))
        if (o->CompareTag(tag)) return;
    Missing("no object tagged '" + std::string(tag) + "', which " + std::string(lookedUpBy) + " looks for");
}

void SceneWiring::Missing(std::string message) {
    scene_.ReportError(std::move(message));
}

}  // namespace scenes
