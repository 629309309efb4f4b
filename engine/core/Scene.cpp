/*
 * Answers object queries for one scene and binds by-name calls for scene builders. The scene holds
 * no object list: each query takes a fresh list of live objects from the engine and filters it, so
 * a returned list is a snapshot.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (GameObject* o : Engine::Current().ObjectsOf(*this))
        if (!o->transform().parent()) roots.push_back(o);
    return roots;
}

GameObject* Scene::Find(std::string_view pathOrName) const {
    const auto objects = Engine::Current().ObjectsOf(*this);
    // A slash selects lookup by path, where the first match wins; a plain name must match exactly
    // one object.
    if (pathOrName.find('/') != std::string_view::npos) {
        for (GameObject* o : objects)
            if (o->path() == pathOrName) return o;
        return nullptr;
    }
    GameObject* found = nullptr;
    for (GameObject* o : objects) {
        if (o->name != pathOrName) continue;
        if (found) return nullptr;  // not unique: a path is needed
        found = o;
    }
    return found;
}

std::vector<GameObject*> Scene::FindAll(std::string_view name) const {
    std::vector<GameObject*> out;
    for (GameObject* o : Engine::Current().ObjectsOf(*this))
        if (o->name == name) out.push_back(o);
    return out;
}

std::optional<MethodBinding> Scene::Bind(Component& target, std::string_view method,
                                         MethodArgument argument) {
    auto binding = MethodBinding::Create(target, method, std::move(argument));
    if (!binding) {
        // Recorded rather than thrown, so the builder runs on and LoadNow can list every failure
        // in one message.
        ReportError(binding.error());
        return std::nullopt;
    }
    return binding.value();
}

}  // namespace engine
