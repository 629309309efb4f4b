/*
 * Stops layers 9 (player) and 12 (carried) from colliding with each other.
 */
#include "scenes/SceneLayers.h"

#include "engine/physics/Physics.h"

namespace scenes::SceneLayers {

void ApplyLayerMatrix() {
    engine::Physics::IgnoreLayerCollision(player, carried);
}

}  // namespace scenes::SceneLayers
