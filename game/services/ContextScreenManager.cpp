/*
 * Registers itself through `MakeSingleton` in `instance`, which `IsKeptInstance` compares with
 * `this`.
 */
#include "game/services/ContextScreenManager.h"

#include "engine/core/Engine.h"

namespace game {

void ContextScreenManager::Awake() {
    engine::MakeSingleton(*this, instance);
}

}  // namespace game
