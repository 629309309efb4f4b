#pragma once
// Queries and global settings of the physics worlds (one Bullet world per loaded scene; the persistent scene
// has its own). A query looks at the active scene's world and the persistent scene's world and reports the
// nearest.
//
// When queries see changes: the physics system reads transforms and collider/body fields before each physics
// step and, for queries, once after each phase of the frame that game code runs in (input, the physics phase,
// the end of the frame): the first query after such a point brings the worlds up to date, later ones reuse
// that state, which keeps a ray cast as cheap as Bullet's own. Code that moves something and casts again
// within the same phase calls SyncTransforms() in between. Layers, trigger flags and enabled flags are always
// read live.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Whether a query hits trigger colliders: as `Physics::queriesHitTriggers` says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
public:
    // Whether queries hit trigger colliders (default true).
    static inline bool queriesHitTriggers = true;
    static inline Vector3 gravity{0.0f, -9.81f, 0.0f};

    // The nearest collider on a layer of `layerMask` along the ray, within `maxDistance`. A collider that
    // holds the ray's origin is not hit (the player's camera ray passes out of the player's own capsule). A
    // zero or broken direction, a negative distance or a broken origin hit nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                        LayerMask layerMask, RaycastHit& hit);
    // The same on every layer.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit);
    // The nearest collider on a layer of `layerMask` that a sphere of `radius` meets as its centre moves from
    // `origin` along `direction` for up to `maxDistance`: `hit.distance` is how far the centre goes until the
    // sphere touches it, `hit.point` the point of touch and `hit.normal` the surface's normal there. Only a
    // surface the sphere moves into counts: a collider that it overlaps at its start is not hit when it
    // leaves it, and hit at distance 0 when it goes further in. A zero or broken direction, a radius or
    // distance that is not positive, or a broken origin hit nothing.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                           LayerMask layerMask, RaycastHit& hit,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Every collider on a layer of `layerMask` that the capsule between the centres of its two end spheres,
    // `point0` and `point1`, of `radius`, overlaps (touching is no overlap), each once, into `found`
    // (cleared first). A broken point or a radius that is not positive finds nothing.
    static void OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                               LayerMask layerMask, std::vector<Collider*>& found,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The layer collision matrix: whether bodies, the character controller and triggers on these two layers
    // meet. Ray casts use their mask instead. Layers outside 0-31 are refused with an error.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Brings every world up to date with transforms and fields now.
    static void SyncTransforms();
    // Back to the defaults: triggers hit, standard gravity, every layer meets every layer.
    static void ResetSettings();

    // Whether the matrix lets these layers meet (layers outside 0-31 meet everything).
    // Goes up with every change to the matrix, so a still trigger knows when its remembered answers may no
    // longer stand.
    static std::uint64_t matrixVersion() { return matrixVersion_; }
    static bool LayersCollide(int layer1, int layer2) {
        const std::uint32_t bit = LayerMask::Bit(layer2);
        return layer1 < 0 || layer1 >= LayerMask::kLayerCount || bit == 0 ||
               (collisionMatrix_[layer1] & bit) != 0;
    }

private:
    static inline std::uint64_t matrixVersion_ = 0;
    static inline std::array<std::uint32_t, LayerMask::kLayerCount> collisionMatrix_ = [] {
        std::array<std::uint32_t, LayerMask::kLayerCount> m{};
        m.fill(~std::uint32_t{0});
        return m;
    }();
};

}  // namespace engine
