/*
 * Registers the component as Instance when its scene wakes it.
 */
#include "game/services/AfterConsentsSystemsInitializers.h"

#include "engine/core/Engine.h"

namespace game {

void AfterConsentsSystemsInitializers::Awake() {
    engine::MakeSingleton(*this, Instance);
}

}  // namespace game
