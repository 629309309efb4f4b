#include "engine/physics/detail/CapsuleOverlapCallback.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine::detail {
namespace {
// Surfaces this close count as touching, not overlapping: a capsule standing on a floor. (Bullet gives a
// shallow overlap of a corner as less than a millimetre, so the bound is tight.)
constexpr btScalar kTouching = 1e-4f;
}  // namespace

bool CapsuleOverlapCallback::needsCollision(btBroadphaseProxy* proxy) const {
    return rules_.MayHold(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar CapsuleOverlapCallback::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a,
                                                 int, int indexA, const btCollisionObjectWrapper* b, int,
                                                 int indexB) {
    if (point.getDistance() > -kTouching) return 0;  // near, or touching, not inside
    const bool probeIsA = a->getCollisionObject() == &probe_;
    const btCollisionObjectWrapper* other = probeIsA ? b : a;
    int child = probeIsA ? indexB : indexA;
    if (child < 0) child = other->m_index;
    ColliderState* c = PhysicsWorld::Resolve(other->getCollisionObject(), child);
    if (!c || !rules_.Accepts(*c) || std::find(found_.begin(), found_.end(), c) != found_.end()) return 0;
    found_.push_back(c);
    return 0;
}

}  // namespace engine::detail
