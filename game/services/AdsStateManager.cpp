#include "game/services/AdsStateManager.h"

#include "engine/core/Engine.h"

namespace game {

void AdsStateManager::Awake() {
    engine::MakeSingleton(*this, instance);
}

}  // namespace game
