/*
 * Scans the engine's objects on each call and returns the first enabled camera on an active object
 * with the main camera tag, or null.
 */
#include "engine/presentation/Camera.h"

#include "engine/core/Engine.h"

namespace engine {

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    for (GameObject* o : Engine::Current().AllObjects()) {
        if (!o->CompareTag(kMainCameraTag) || !o->activeInHierarchy()) continue;
        for (Camera* c : o->GetComponents<Camera>())
            if (c->enabled()) return c;
    }
    return nullptr;
}

}  // namespace engine
