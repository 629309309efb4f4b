/*
 * Turns gaps in a scene's wiring into build errors. Each check walks or searches the scene and
 * passes what it lacks to Missing, which reports it without stopping, so one pass can collect
 * several gaps.
 */
#include "scenes/SceneWiring.h"

#include "engine/core/Engine.h"

namespace scenes {

engine::SceneManager::Builder SceneWiring::Checked(engine::SceneManager::Builder builder) {
    return [builder = std::move(builder)](engine::Scene& scene) {
        // The builder has to finish first, since fields it has yet to fill would be reported as
        // unwired.
        builder(scene);
        SceneWiring(scene).RequireWiredFields();
    };
}

std::vector<std::string> SceneWiring::UnwiredFields(const engine::Scene& scene) {
    std::vector<std::string> gaps;
    for (const engine::GameObject* o : engine::Engine::Current().ObjectsOf(scene))
        for (const auto& component : o->components())
            for (std::string& gap : engine::UnwiredRequiredFields(*component)) gaps.push_back(std::move(gap));
    return gaps;
}

void SceneWiring::RequireWiredFields() {
    for (const std::string& field : UnwiredFields(scene_))
        Missing("the reference " + field + " is not wired");
}

void SceneWiring::RequireObject(std::string_view nameOrPath, std::string_view lookedUpBy) {
    // A name with a slash is looked up as a path with Find, and a plain name such as "Player" with
    // FindAll; one match is enough, and duplicates pass.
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
