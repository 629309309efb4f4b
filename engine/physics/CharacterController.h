#pragma once
// The player's body in the world: an upright capsule (`radius`, full `height`, `center` from the object's
// position; the object's rotation and scale do not turn or size it) that moves only when told to. Moves slide
// along walls, step up onto ledges up to `stepOffset` high, refuse slopes steeper than `slopeLimit` degrees,
// and keep the capsule on the floor while it is grounded. Static colliders and kinematic bodies stop it;
// dynamic bodies, triggers and layers that the collision matrix separates from its own do not. It takes part
// in trigger detection like a body, and ray casts hit it (except those starting inside it, such as the
// player's camera ray).
//
// The transform is the truth: code that sets the position (a teleport, a tween) moves the capsule there. A
// disabled controller does not move and does not collide.
//
// A grounded controller with no motion to make (no walk, no rise), whose last move landed it where it stood,
// keeps that answer without a query while nothing near its capsule changes: any motion, a teleport, a new
// setting or layer, or a static collider, kinematic body or other controller that comes, goes, moves or
// changes layer where that query looked (a door closing on it, its floor taken away) makes it query again.
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace engine {

class CharacterController final : public Collider {
    NV_COMPONENT(CharacterController, Collider)

public:
    CharacterController() = default;

    float radius = 0.5f;
    float height = 2.0f;
    Vector3 center{0, 0, 0};
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;

    // Walks at `speed` (units per second; its vertical part is ignored) for this frame's game time, with
    // gravity: the fall speed grows while the capsule is not grounded. Returns isGrounded().
    bool SimpleMove(const Vector3& speed);
    // Moves by `motion` at once, without gravity; downward motion lands on floors.
    CollisionFlags Move(const Vector3& motion);

    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    // The velocity of the last move (units per second).
    Vector3 velocity() const { return velocity_; }

    ColliderShape shape() const override { return ColliderShape::Capsule(center, radius, height, 1); }
    bool isUpright() const override { return true; }

private:
    bool grounded_ = false;
    float fallSpeed_ = 0.0f;
    Vector3 velocity_{0, 0, 0};
    CollisionFlags flags_ = CollisionFlags::None;
};

}  // namespace engine
