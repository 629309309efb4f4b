/*
 * Finds the nearest obstacle in a controller's capsule sweep. MayBlock screens whole collision
 * objects in the broad phase, and addSingleResult applies Blocks to the collider actually met,
 * storing its normal and point when it is accepted.
 */
#include "engine/physics/detail/SweepCallback.h"

#include "engine/physics/Physics.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/ConvexHit.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/RigidbodyState.h"

namespace engine::detail {
namespace {
// A surface counts only when the capsule moves into it; touching it while moving along or away is no
// obstacle.
constexpr btScalar kFacing = 1e-3f;
}  // namespace

bool SweepCallback::Blocks(const ColliderState& self, const ColliderState& other) {
    if (&other == &self || other.owner.isTrigger) return false;
    // A collider without a part belongs to no body's compound, so it goes on to the layer test.
    if (other.part && other.part->dynamic()) return false;
    return Physics::LayersCollide(self.object().layer, other.object().layer);
}

bool SweepCallback::MayBlock(const ColliderState& self, const btCollisionObject& object) {
    // Drops the controller's own object before the sweep can meet the capsule it starts in.
    if (&object == self.standalone.get()) return false;
    // The user index tells which type the user pointer holds, so it must be read before either
    // cast.
    if (object.getUserIndex() == kBodyObject)
        return !static_cast<const RigidbodyState*>(object.getUserPointer())->dynamic();
    // Objects with neither index are no obstacle, unlike in QueryRules::MayHold, which lets them
    // through.
    return object.getUserIndex() == kColliderObject &&
           Blocks(self, *static_cast<const ColliderState*>(object.getUserPointer()));
}

bool SweepCallback::needsCollision(btBroadphaseProxy* proxy) const {
    return MayBlock(self_, *static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar SweepCallback::addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                        bool normalInWorldSpace) {
    const btVector3 n = ConvexHitNormal(result, normalInWorldSpace);
    // Without this, a capsule resting on a floor would be stopped at once when it slides along it,
    // as the dot product there is about 0.
    if (n.dot(direction_) > -kFacing) return m_closestHitFraction;
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderState* other = PhysicsWorld::Resolve(result.m_hitCollisionObject, child);
    // A kinematic body passes MayBlock whole, so its triggers and parts on ignored layers are
    // turned away here.
    if (!other || !Blocks(self_, *other)) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    normal = n;
    point = result.m_hitPointLocal;  // Bullet gives convex sweep points in world space
    return result.m_hitFraction;
}

}  // namespace engine::detail
