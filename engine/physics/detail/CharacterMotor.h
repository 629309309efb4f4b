#pragma once
// Internal to the physics module: the character controller's move, made of capsule sweeps in its world.
//
// A move first takes the capsule out of anything it overlaps, then goes up by the step height (when it stood
// on the ground and walks), slides sideways along what it meets (a face steeper than the slope limit counts
// as a wall), and comes down again by the step height, the downward motion and, when it stood on the ground,
// a snap distance that keeps it on the floor going down stairs and slopes. Whether it lands on a floor is
// decided by the face under the contact, not by the contact's normal (which is slanted on the edge of a
// step). Landing on a face that is too steep after stepping up means the step was a slope it may not climb:
// the move is made again without the step.
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btTransform.h>

#include "engine/physics/CollisionFlags.h"

namespace engine::detail {

class ColliderState;

class CharacterMotor {
public:
    struct Result {
        btVector3 center{0, 0, 0};
        CollisionFlags flags = CollisionFlags::None;
        bool grounded = false;
    };

    CharacterMotor(ColliderState& self, float stepOffset, float slopeLimitDegrees);

    // Moves the capsule's centre from `start` by `motion`.
    Result Move(const btVector3& start, const btVector3& motion, bool wasGrounded);

    // A motion with no walk and no rise, which a grounded capsule makes only by looking down.
    static bool Stands(const btVector3& motion);
    // How far below the capsule such a look reaches for a fall of `fall` (its snap to the floor included),
    // with the margins of its sweeps and floor rays.
    static btScalar StandingReach(float stepOffset, btScalar fall);

private:
    struct Hit {
        bool hit = false;
        btScalar distance = 0;  // how far the capsule may go, keeping its skin
        btVector3 normal{0, 0, 0};
        btVector3 point{0, 0, 0};
    };
    Result MoveOnce(const btVector3& start, const btVector3& motion, bool wasGrounded, bool mayStep);
    Hit Sweep(const btVector3& from, const btVector3& motion) const;
    btVector3 Recover(btVector3 center);
    btVector3 Slide(btVector3 center, btVector3 motion, CollisionFlags& flags) const;
    // The normal of the face under a contact point (see FloorRayCallback); the contact's own if none is
    // found.
    btVector3 FloorNormal(const Hit& hit) const;
    bool Walkable(const btVector3& normal) const { return normal.y() >= minFloorY_; }

    ColliderState& self_;
    const btConvexShape& shape_;
    btScalar halfHeight_;
    btScalar stepOffset_;
    btScalar minFloorY_;
};

}  // namespace engine::detail
