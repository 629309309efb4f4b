/*
 * Turns a collider's description into a Bullet convex shape, and answers where that shape lies and
 * whether a point is inside it. BuildShape keeps the description and scale it used, and
 * ShapeChanged compares the collider with them to tell whether a new build is due. The shape, its
 * scaled description and its offset are replaced together, and the position and containment
 * queries rest on them.
 */
#include "engine/physics/detail/ColliderState.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/RigidbodyState.h"

namespace engine::detail {
namespace {

constexpr btScalar kBoxMargin = 0.04f;
constexpr float kInsideTolerance = 1e-4f;
// The scale read back from a turned object's matrix carries float noise: rebuilding the shape for it would
// re-add a resting body to the world, wake it and lose its contacts, every time it tilts a little.
constexpr float kScaleTolerance = 1e-4f;

bool SameScale(const Vector3& a, const Vector3& b) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > kScaleTolerance * std::max(std::abs(b[i]), 1.0f)) return false;
    return true;
}

std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            // A panel 0.02 thick has a half extent of 0.01 and so gets a margin of 0.005, not
            // 0.04.
            const btVector3 half = ToBt(s.size * 0.5f);
            auto box = std::make_unique<btBoxShape>(half);
            // Bullet keeps its margin inside the box: a thin panel needs a thinner one.
            box->setMargin(std::min(kBoxMargin, half[half.minAxis()] * 0.5f));
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(s.radius);
        case ColliderShape::Kind::Capsule:
            // Bullet takes the distance between the centres of the two caps, not the full height.
            return std::make_unique<btCapsuleShape>(s.radius, 2 * s.capsuleHalfSegment());
    }
    return nullptr;
}

// Bullet's capsule stands along Y; the other axes are a turn of it.
btQuaternion AxisTurn(const ColliderShape& s) {
    if (s.kind != ColliderShape::Kind::Capsule || s.direction == 1) return btQuaternion::getIdentity();
    // Minus 90 degrees about Z takes +Y to +X; 90 degrees about X, below, takes +Y to +Z.
    if (s.direction == 0) return btQuaternion(btVector3(0, 0, 1), -SIMD_HALF_PI);
    return btQuaternion(btVector3(1, 0, 0), SIMD_HALF_PI);
}

}  // namespace

ColliderState::ColliderState(Collider& c, PhysicsWorld& w)
    : owner(c), world(w), isController(dynamic_cast<CharacterController*>(&c) != nullptr) {}

ColliderState::~ColliderState() = default;

// An upright collider ignores its object's scale, so rescaling the object alone calls for no
// rebuild.
Vector3 ColliderState::UsedScale(const Vector3& scale) const {
    return owner.isUpright() ? Vectors::one : scale;
}

bool ColliderState::ShapeChanged(const Vector3& scale) const {
    return !shape || owner.shape() != builtShape || !SameScale(UsedScale(scale), builtScale);
}

void ColliderState::BuildShape(const Vector3& scale) {
    builtShape = owner.shape();
    builtScale = UsedScale(scale);
    scaledShape = builtShape.Scaled(builtScale);
    shape = MakeShape(scaledShape);
    offset = btTransform(AxisTurn(scaledShape), ToBt(scaledShape.center));
}

btTransform ColliderState::FrameOf(const Pose& pose) const {
    if (owner.isUpright()) return btTransform(btQuaternion::getIdentity(), ToBt(pose.position));
    return ToBt(pose.position, pose.rotation);
}

// A standalone object holds its own transform. A child of a compound is placed through its body,
// so it follows the simulation; with neither, the pose last kept is used.
btTransform ColliderState::ShapeWorldTransform() const {
    if (standalone) return standalone->getWorldTransform();
    if (part && childIndex >= 0)
        return part->body->getWorldTransform() * part->compound.getChildTransform(childIndex);
    return FrameOf(builtPose) * offset;
}

bool ColliderState::Contains(const btVector3& worldPoint) const {
    // In the shape's own frame the box is axis-aligned and the capsule stands along Y, whatever
    // the collider's direction. A point on the surface counts as outside.
    const btVector3 p = ShapeWorldTransform().invXform(worldPoint);
    const ColliderShape& s = scaledShape;
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            const btVector3 half =
                ToBt(s.size * 0.5f) - btVector3(kInsideTolerance, kInsideTolerance, kInsideTolerance);
            return std::abs(p.x()) < half.x() && std::abs(p.y()) < half.y() && std::abs(p.z()) < half.z();
        }
        case ColliderShape::Kind::Sphere:
            return p.length() < s.radius - kInsideTolerance;
        case ColliderShape::Kind::Capsule: {
            const btScalar half = s.capsuleHalfSegment();
            // The nearest point of the capsule's axis: with a half segment of 0.5, a point at
            // height 0.8 is measured from 0.5.
            const btVector3 axisPoint(0, std::clamp<btScalar>(p.y(), -half, half), 0);
            return (p - axisPoint).length() < s.radius - kInsideTolerance;
        }
    }
    return false;
}

}  // namespace engine::detail
