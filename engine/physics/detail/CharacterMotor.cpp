#include "engine/physics/detail/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/FloorRayCallback.h"
#include "engine/physics/detail/PenetrationCallback.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/SweepCallback.h"

namespace engine::detail {
namespace {

// The capsule stops this far from what it meets, so that the next sweep does not start inside it.
constexpr btScalar kSkin = 0.01f;
constexpr btScalar kMinMove = 1e-5f;
constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;
// Even without a step height a grounded capsule stays on a floor that falls away this little.
constexpr btScalar kMinSnap = 0.05f;
// The floor ray starts this far above the contact and this far past it, away from the capsule's axis.
constexpr btScalar kFloorProbeHeight = 0.05f;
constexpr btScalar kFloorProbeInset = 0.01f;

btTransform At(const btVector3& center) {
    return btTransform(btQuaternion::getIdentity(), center);
}

}  // namespace

CharacterMotor::CharacterMotor(ColliderState& self, float stepOffset, float slopeLimitDegrees)
    : self_(self),
      shape_(*self.shape),
      halfHeight_(self.scaledShape.height * 0.5f),
      stepOffset_(std::isfinite(stepOffset) ? std::max(stepOffset, 0.0f) : 0.0f),
      minFloorY_(std::cos(glm::radians(
                     std::isfinite(slopeLimitDegrees) ? std::clamp(slopeLimitDegrees, 0.0f, 90.0f) : 45.0f)) -
                 1e-4f) {}

CharacterMotor::Result CharacterMotor::Move(const btVector3& start, const btVector3& motion,
                                            bool wasGrounded) {
    return MoveOnce(Recover(start), motion, wasGrounded, true);
}

bool CharacterMotor::Stands(const btVector3& motion) {
    return motion.x() * motion.x() + motion.z() * motion.z() <= kMinMove * kMinMove && motion.y() <= 0;
}

btScalar CharacterMotor::StandingReach(float stepOffset, btScalar fall) {
    const btScalar snap = std::max(std::isfinite(stepOffset) ? btScalar(stepOffset) : btScalar(0), kMinSnap);
    return fall + snap + kSkin + 2 * kFloorProbeHeight;
}

CharacterMotor::Hit CharacterMotor::Sweep(const btVector3& from, const btVector3& motion) const {
    Hit h;
    const btScalar length = motion.length();
    if (length < kMinMove) return h;
    const btVector3 direction = motion / length;
    SweepCallback callback(self_, direction);
    // A skin further than asked, so that a surface just beyond the move still keeps the capsule a skin away.
    self_.world.bullet().convexSweepTest(&shape_, At(from), At(from + direction * (length + kSkin)),
                                         callback);
    h.distance = length;
    if (!callback.hasHit()) return h;
    h.hit = true;
    h.normal = callback.normal;
    h.point = callback.point;
    h.distance = std::clamp(callback.m_closestHitFraction * (length + kSkin) - kSkin, btScalar(0), length);
    return h;
}

btVector3 CharacterMotor::FloorNormal(const Hit& hit) const {
    btVector3 lateral(hit.normal.x(), 0, hit.normal.z());
    btVector3 from = hit.point + btVector3(0, kFloorProbeHeight, 0);
    if (lateral.length2() > 1e-8f) from -= lateral.normalized() * kFloorProbeInset;
    const btVector3 to = from - btVector3(0, 2 * kFloorProbeHeight, 0);
    FloorRayCallback callback(self_, from, to);
    self_.world.bullet().rayTest(from, to, callback);
    return callback.hasHit() ? callback.m_hitNormalWorld : hit.normal;
}

btVector3 CharacterMotor::Recover(btVector3 center) {
    for (int i = 0; i < kRecoverIterations; ++i) {
        self_.world.MoveStandalone(self_, At(center));
        PenetrationCallback callback(self_);
        self_.world.bullet().contactTest(self_.standalone.get(), callback);
        if (callback.depth <= kSkin * 0.5f) break;
        center += callback.push + callback.push.normalized() * kSkin;
    }
    return center;
}

btVector3 CharacterMotor::Slide(btVector3 center, btVector3 motion, CollisionFlags& flags) const {
    for (int i = 0; i < kSlideIterations && motion.length2() > kMinMove * kMinMove; ++i) {
        const Hit h = Sweep(center, motion);
        const btScalar length = motion.length();
        center += motion * (h.distance / length);
        if (!h.hit) break;
        btVector3 n = h.normal;
        flags |= Walkable(n) ? CollisionFlags::Below : CollisionFlags::Sides;
        if (!Walkable(n)) {  // too steep to walk up: it stops the capsule like a wall
            n.setY(0);
            if (n.length2() < 1e-8f) break;
            n.normalize();
        }
        motion *= (length - h.distance) / length;
        motion -= n * motion.dot(n);
    }
    return center;
}

CharacterMotor::Result CharacterMotor::MoveOnce(const btVector3& start, const btVector3& motion,
                                                bool wasGrounded, bool mayStep) {
    Result r;
    btVector3 pos = start;
    const btVector3 horizontal(motion.x(), 0, motion.z());
    const btScalar rise = std::max(motion.y(), btScalar(0));
    const btScalar fall = std::max(-motion.y(), btScalar(0));
    const bool walking = horizontal.length2() > kMinMove * kMinMove;
    const btScalar step = mayStep && wasGrounded && walking ? stepOffset_ : 0;
    const Hit up = Sweep(pos, btVector3(0, step + rise, 0));
    if (up.hit && rise > 0) r.flags |= CollisionFlags::Above;
    pos.setY(pos.y() + up.distance);
    const btScalar stepped = std::min(up.distance, step);
    pos = Slide(pos, horizontal, r.flags);

    const btScalar down = stepped + fall;
    const btScalar snap = wasGrounded && rise == 0 ? std::max(stepOffset_, kMinSnap) : 0;
    const Hit below = Sweep(pos, btVector3(0, -(down + snap), 0));
    const bool floor = below.hit && Walkable(FloorNormal(below));
    // After a step up, the floor found must be a step: no higher than the step height above the feet.
    const bool stepTooHigh =
        floor && stepped > 0 && below.point.y() > start.y() - halfHeight_ + stepOffset_ + kSkin;
    if (below.hit && stepped > 0 && (!floor || stepTooHigh)) {
        return MoveOnce(start, motion, wasGrounded, false);  // a ledge too high, or a slope it may not climb
    } else if (floor) {
        pos.setY(pos.y() - below.distance);
        r.flags |= CollisionFlags::Below;
        r.grounded = true;
    } else {
        const btScalar d = below.hit ? std::min(below.distance, down) : down;
        pos.setY(pos.y() - d);
        if (below.hit && below.distance <= down) {  // on a steep face: the rest of the fall slides down it
            r.flags |= CollisionFlags::Below;
            btVector3 rest(0, -(down - d), 0);
            rest -= below.normal * rest.dot(below.normal);
            pos = Slide(pos, rest, r.flags);
        }
    }
    r.center = pos;
    return r;
}

}  // namespace engine::detail
