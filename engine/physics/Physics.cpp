/*
 * Checks and normalises the arguments of physics queries before handing them to the PhysicsSystem,
 * and keeps the global settings. The casts pass on a unit direction and a capped distance, so the
 * system can turn a hit fraction into a length by multiplying. Bad query input or a missing system
 * counts as finding nothing; only bad layer numbers are logged. The collision matrix is kept
 * symmetric, and a version number goes up with its changes.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {

// Longer rays are cut here: far beyond any house, and short enough to keep Bullet's float maths sound.
constexpr float kMaxRayLength = 10000.0f;
constexpr float kMinDirectionLength = 1e-5f;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The unit direction of a cast from `origin` for up to `maxDistance`; none for a zero or broken direction, a
// broken origin or a distance that is not positive.
std::optional<Vector3> CastDirection(const Vector3& origin, const Vector3& direction, float maxDistance) {
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN fails them too. A direction with components near
    // 1e20 overflows when squared, so its length is infinite and the cast is refused.
    if (!(length >= kMinDirectionLength) || !std::isfinite(length) || !Finite(origin) || !(maxDistance > 0))
        return std::nullopt;
    return direction / length;
}

bool ValidLayer(int layer, const char* what) {
    if (layer >= 0 && layer < LayerMask::kLayerCount) return true;
    Log::Error(std::string(what) + ": layer " + std::to_string(layer) + " is outside 0-31");
    return false;
}

bool HitsTriggers(QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::UseGlobal ? Physics::queriesHitTriggers
                                                          : triggers == QueryTriggerInteraction::Collide;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                      RaycastHit& hit) {
    // Cleared first, so a miss never leaves an earlier hit behind.
    hit = RaycastHit{};
    PhysicsSystem* system = PhysicsSystem::Find();
    if (!system) return false;
    const std::optional<Vector3> unit = CastDirection(origin, direction, maxDistance);
    if (!unit) return false;
    // An infinite distance is allowed and ends up as 10000.
    return system->Raycast(origin, *unit, std::min(maxDistance, kMaxRayLength), layerMask, hit);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                         LayerMask layerMask, RaycastHit& hit, QueryTriggerInteraction triggers) {
    hit = RaycastHit{};
    PhysicsSystem* system = PhysicsSystem::Find();
    if (!system) return false;
    const std::optional<Vector3> unit = CastDirection(origin, direction, maxDistance);
    if (!unit || !(radius > 0) || !std::isfinite(radius)) return false;
    return system->SphereCast(origin, radius, *unit, std::min(maxDistance, kMaxRayLength), layerMask,
                              HitsTriggers(triggers), hit);
}

void Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius, LayerMask layerMask,
                             std::vector<Collider*>& found, QueryTriggerInteraction triggers) {
    found.clear();
    PhysicsSystem* system = PhysicsSystem::Find();
    if (!system || !Finite(point0) || !Finite(point1) || !(radius > 0) || !std::isfinite(radius)) return;
    system->OverlapCapsule(point0, point1, radius, layerMask, HitsTriggers(triggers), found);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit) {
    return Raycast(origin, direction, maxDistance, LayerMask::Everything(), hit);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1, "IgnoreLayerCollision") || !ValidLayer(layer2, "IgnoreLayerCollision")) return;
    // Both rows are written because LayersCollide reads just the first layer's row: ignoring 3 and
    // 8 clears bit 8 in row 3 and bit 3 in row 8.
    auto set = [ignore](std::uint32_t& row, int layer) {
        row = ignore ? row & ~LayerMask::Bit(layer) : row | LayerMask::Bit(layer);
    };
    set(collisionMatrix_[layer1], layer2);
    set(collisionMatrix_[layer2], layer1);
    // Goes up even when the bit already had that value, which costs a needless recheck at most.
    ++matrixVersion_;
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // A refused layer counts as not ignored, which agrees with LayersCollide, where layers out of
    // range meet everything.
    if (!ValidLayer(layer1, "GetIgnoreLayerCollision") || !ValidLayer(layer2, "GetIgnoreLayerCollision"))
        return false;
    return !LayersCollide(layer1, layer2);
}

void Physics::SyncTransforms() {
    if (auto* system = PhysicsSystem::Find()) system->SyncAll();
}

void Physics::ResetSettings() {
    queriesHitTriggers = true;
    gravity = Vector3(0.0f, -9.81f, 0.0f);
    collisionMatrix_.fill(~std::uint32_t{0});
    ++matrixVersion_;
}

}  // namespace engine
