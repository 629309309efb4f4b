#include "engine/physics/CharacterController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/CharacterMotor.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {
namespace {

// Across any room in one go: a longer move is cut to this, in its direction (Bullet loses walls on far longer
// sweeps).
constexpr double kMaxMotion = 10.0;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The length is taken in double: in float a motion of 1e20 or more squares to infinity, and its direction to
// NaN.
Vector3 Reachable(const Vector3& motion) {
    const double x = motion.x, y = motion.y, z = motion.z;
    const double length = std::sqrt(x * x + y * y + z * z);
    if (length <= kMaxMotion) return motion;
    const double k = kMaxMotion / length;
    return Vector3(static_cast<float>(x * k), static_cast<float>(y * k), static_cast<float>(z * k));
}

}  // namespace

bool CharacterController::SimpleMove(const Vector3& speed) {
    const float dt = Time::deltaTime();
    if (grounded_) fallSpeed_ = 0;
    fallSpeed_ += Physics::gravity.y * dt;
    Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
    if (grounded_) fallSpeed_ = 0;
    return grounded_;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!isActiveAndEnabled() || !Finite(motion)) return CollisionFlags::None;
    Engine::Current().System<PhysicsSystem>().PrepareQueries();
    detail::ColliderState* state = physicsState();
    if (!state || !state->standalone) return CollisionFlags::None;
    Transform& t = transform();
    const Vector3 before = t.position();
    const btVector3 move = detail::ToBt(Reachable(motion));
    detail::PhysicsWorld& world = state->world;
    // Standing still where nothing near has changed since the last look: that look's answer holds.
    if (grounded_ && world.StandsStill(*state, before, move, stepOffset, slopeLimit)) {
        flags_ = state->standing.flags;
        velocity_ = Vectors::zero;
        return flags_;
    }
    const bool wasGrounded = grounded_;
    const Vector3 offset = detail::FromBt(state->offset.getOrigin());
    detail::CharacterMotor motor(*state, stepOffset, slopeLimit);
    const auto result = motor.Move(detail::ToBt(before + offset), move, grounded_);
    t.SetPosition(detail::FromBt(result.center) - offset);
    world.FollowTransform(*state);
    grounded_ = result.grounded;
    flags_ = result.flags;
    const float dt = Time::deltaTime();
    velocity_ = dt > 0 ? (t.position() - before) / dt : Vectors::zero;
    if (wasGrounded && grounded_ && t.position() == before)
        world.NoteStanding(*state, before, move, stepOffset, slopeLimit, flags_);
    else
        world.ForgetStanding(*state);
    return flags_;
}

}  // namespace engine
