#pragma once
// How the console names objects: by scene path ("Canvas/MainPanel/Title") or, where it is unique, by name, in
// the active scene and then the persistent one; hidden objects too. The error says whether nothing or several
// objects answer to the name.
#include <string_view>

#include "engine/core/Result.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class ObjectFinder {
public:
    static engine::Result<engine::GameObject*> Find(engine::Engine& engine, std::string_view pathOrName);
};

}  // namespace app
