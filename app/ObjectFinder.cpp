/*
 * Resolves what a tester typed to exactly one object: text with a slash is looked up only as a
 * path, anything else only as a name.
 */
#include "app/ObjectFinder.h"

#include "engine/core/Engine.h"

namespace app {

engine::Result<engine::GameObject*> ObjectFinder::Find(engine::Engine& engine, std::string_view pathOrName) {
    const std::string name(pathOrName);
    if (name.find('/') != std::string::npos) {
        if (engine::GameObject* o = engine.FindObject(name)) return o;
        return engine::Fail("no object at the path '" + name + "'");
    }
    std::vector<engine::GameObject*> all = engine.activeScene().FindAll(name);
    // The persistent scene is searched only when the active one has no match, so a name present in
    // both gives the active scene's object.
    if (all.empty()) all = engine.persistentScene().FindAll(name);
    if (all.size() == 1) return all.front();
    if (all.empty()) return engine::Fail("no object named '" + name + "'");
    std::string paths;
    for (const engine::GameObject* o : all) paths += (paths.empty() ? "" : ", ") + o->path();
    return engine::Fail(std::to_string(all.size()) + " objects are named '" + name + "' (" + paths +
                        "): name one by its path");
}

}  // namespace app
