#pragma once
// Internal to the physics module: the Bullet side of one collider that has joined a world. A collider is
// either standalone (its own collision object: static colliders, triggers, the character controller) or a
// part of its rigid body's compound shape (solid colliders with a body).
#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/core/detail/Pose.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/OverlapMemory.h"
#include "engine/physics/detail/StandingQuery.h"

namespace engine::detail {

class PhysicsWorld;
class RigidbodyState;

// What the user pointer of a btCollisionObject leads to, as its user index says.
enum UserKind : int { kColliderObject = 1, kBodyObject = 2 };

class ColliderState {
public:
    ColliderState(Collider& owner, PhysicsWorld& world);
    ~ColliderState();
    ColliderState(const ColliderState&) = delete;
    ColliderState& operator=(const ColliderState&) = delete;

    // Whether the collider's volume or its object's scale differs from what the shape was built from.
    bool ShapeChanged(const Vector3& scale) const;
    // Builds the shape anew (the old one must no longer be in use).
    void BuildShape(const Vector3& scale);
    // The collider's rigid frame in the world for a pose of its object (upright colliders keep no rotation).
    btTransform FrameOf(const Pose& pose) const;
    // Where the shape stands now in the world.
    btTransform ShapeWorldTransform() const;
    // Whether the point lies strictly inside the shape.
    bool Contains(const btVector3& worldPoint) const;
    // Bodies and the character controller make trigger contacts; two static colliders never meet.
    bool IsMoving() const { return attached != nullptr || isController; }
    // A standalone collider that bodies bump into: neither a trigger nor a character controller.
    bool IsSolidStatic() const { return standalone && !builtTrigger && !isController; }
    const GameObject& object() const { return owner.gameObject(); }
    Vector3 UsedScale(const Vector3& scale) const;

    Collider& owner;
    PhysicsWorld& world;
    const bool isController;

    std::unique_ptr<btConvexShape> shape;
    btTransform offset = btTransform::getIdentity();  // the shape's frame in the collider's frame
    std::unique_ptr<btCollisionObject> standalone;    // while standalone
    RigidbodyState* part = nullptr;                   // the body whose compound holds the shape
    int childIndex = -1;
    RigidbodyState* attached = nullptr;  // the nearest body in this world, as of the last synchronisation
    bool inWorld = false;
    std::uint64_t poseReadAt = 0;  // Transform::lastChange() when builtMatrix was read
    std::uint64_t movedAt = 0;    // the world's gather count when the standalone object last moved or changed
    std::uint64_t listedFor = 0;  // the gather (plus one) whose list of moved things holds it
    OverlapMemory overlaps;       // a trigger's tests of its last gather
    std::vector<std::uint32_t>
        movedNear;                  // a trigger's: what moved and may touch its box (places in the list)
    std::uint64_t movedNearAt = 0;  // the gather movedNear was made for
    bool changed = false;           // on the world's list of colliders to look at in the next synchronisation
    std::size_t index = 0;          // in the world's list
    StandingQuery standing;         // a character controller's last query while it stood still

    // What the Bullet side was last built from.
    ColliderShape builtShape;
    ColliderShape scaledShape;
    Vector3 builtScale{-1, -1, -1};
    glm::mat4 builtMatrix{0.0f};
    Pose builtPose;
    bool builtTrigger = false;
    int builtLayer = 0;
    float builtFriction = -1;
    float builtBounciness = -1;
    std::shared_ptr<PhysicMaterial> builtMaterial;  // the shared material last read
};

}  // namespace engine::detail
