#pragma once
// Internal to the physics module: the Bullet side of one Rigidbody that has joined a world. Its solid
// colliders are the children of one compound shape, in the order of `parts` (Bullet fills a removed child's
// slot with the last one, and so does RemovePart). A body without solid colliders still moves, with an empty
// shape that meets nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/Rigidbody.h"

namespace engine::detail {

class ColliderState;
class PhysicsWorld;

class RigidbodyState {
public:
    RigidbodyState(Rigidbody& owner, PhysicsWorld& world);
    ~RigidbodyState();
    RigidbodyState(const RigidbodyState&) = delete;
    RigidbodyState& operator=(const RigidbodyState&) = delete;

    void AddPart(ColliderState& collider, const btTransform& local);
    void RemovePart(ColliderState& collider);
    // Mass, inertia, damping, material and collision flags from the owner's fields and the parts.
    void Configure();
    btCollisionShape* currentShape() {
        return parts.empty() ? static_cast<btCollisionShape*>(&empty) : &compound;
    }
    bool dynamic() const { return !builtKinematic; }
    Vector3 velocityNow() const;

    Rigidbody& owner;
    PhysicsWorld& world;
    btCompoundShape compound;
    btEmptyShape empty;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderState*> parts;
    bool inWorld = false;
    bool dirty = true;             // shape, mode or mass changed: rebuilt before the next step or query
    int depth = 0;                 // in the hierarchy: parents write their pose back before their children
    std::uint64_t poseReadAt = 0;  // Transform::lastChange() when builtMatrix was read
    std::uint64_t movedAt = 0;     // the world's gather count when the body or one of its parts last moved
    std::uint64_t listedFor = 0;   // the gather (plus one) whose list of moved things holds it
    bool activeBeforeStep = false;

    // What the Bullet side was last built from.
    bool builtKinematic = false;
    float builtMass = -1;
    float builtDrag = -1;
    float builtAngularDrag = -1;
    Vector3 builtGravity{0, 0, 0};
    Vector3 builtVelocity{0, 0, 0};
    Vector3 builtAngularVelocity{0, 0, 0};
    glm::mat4 builtMatrix{0.0f};
    Vector3 velocityBeforeStep{0, 0, 0};
};

}  // namespace engine::detail
