#pragma once
// Internal to the physics module: the Bullet world of one scene, with the colliders and bodies that joined
// it.
//
// Synchronisation (Sync) brings the Bullet side up to date: bodies first (mode, mass, gravity, velocities set
// by code, and the pose: kinematic bodies follow their transform, a dynamic body whose transform was set is
// teleported), then colliders (which body they belong to, shape, pose, material), then the bodies whose parts
// changed are rebuilt. A step syncs, simulates, writes dynamic poses back to the transforms (parents before
// children) and gathers the step's contacts.
//
// A sync looks only at the colliders that changed: those whose field was set (Collider's fields are Watched),
// whose material's values changed, or that hang at or below a transform the transform journal lists (written,
// or its object's layer or scene changed), and the character controllers (whose fields are plain); every
// collider only when a body joined or left the world. It reads
// the world pose only of what was written since it last read it (Transform::ChangedSince), and looks for a
// collider's body again only when its hierarchy or this world's set of bodies changed. Whatever
// moves on the Bullet side notes the gather count (`movedAt`), so that a trigger tests again only the pairs
// in which something moved; it also goes on the list of what moved before the next gather. A still trigger
// without a body then asks Bullet nothing about the rest of the world: it keeps the answers of its last test
// for what did not move and tests only what moved and now touches its box. It tests the whole world again
// when it moves, appears or missed a gather, and every trigger does so after anything left the world or the
// layer matrix changed (a change of layer or of body counts as a move).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/RigidbodyState.h"

namespace engine {
class Scene;
}

namespace engine::detail {

struct RayResult {
    ColliderState* collider = nullptr;
    btScalar fraction = 1;
    btVector3 normal{0, 0, 0};
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(const Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    const Scene& scene() const { return scene_; }
    bool empty() const { return colliders_.size() == holes_ && bodies_.empty(); }
    btDiscreteDynamicsWorld& bullet() { return *dynamics_; }
    const btDiscreteDynamicsWorld& bullet() const { return *dynamics_; }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    // Colliders and bodies whose object has moved to another scene (DontDestroyOnLoad).
    void CollectStrays(std::vector<Collider*>& colliders, std::vector<Rigidbody*>& bodies) const;

    // Something of the collider changed (a field, or a transform at or above it, as the transform journal
    // says): the next synchronisation looks at it. Only such colliders are looked at.
    void Changed(ColliderState& collider);
    void Sync();
    void Step(float dt, std::vector<ContactEvent>& events);
    // The nearest accepted hit along the segment, closer than `best` (a fraction of the segment) if given.
    void Raycast(const btVector3& from, const btVector3& to, std::uint32_t mask, bool hitTriggers,
                 RayResult& best) const;

    // The collider behind a collision object (for a body: its part of that child index).
    static ColliderState* Resolve(const btCollisionObject* object, int childIndex);
    // Moves a standalone collider's object to where its transform now puts it (the character controller
    // moves itself between steps).
    void FollowTransform(ColliderState& collider);
    void MoveStandalone(ColliderState& collider, const btTransform& shapeWorld);

    // A character controller standing still (see StandingQuery.h): whether its last query stands for a move
    // by `motion` from `position` with these settings; the record of a query that landed it where it stood;
    // and its end.
    bool StandsStill(const ColliderState& controller, const Vector3& position, const btVector3& motion,
                     float stepOffset, float slopeLimit) const;
    void NoteStanding(ColliderState& controller, const Vector3& position, const btVector3& motion,
                      float stepOffset, float slopeLimit, CollisionFlags flags);
    void ForgetStanding(ColliderState& controller);

private:
    // `always`: read the pose whatever the transform says; `anyWritten`: whether any transform was written
    // since the last sync.
    void SyncBody(RigidbodyState& body, bool always, bool anyWritten);
    void SyncCollider(ColliderState& collider, bool always, bool anyWritten);
    void SyncBodyPose(RigidbodyState& body);
    void SyncBodyMotion(RigidbodyState& body);
    bool ReadPose(ColliderState& collider);  // whether the pose differs from the one last read
    void Moved(ColliderState& collider);
    void Moved(RigidbodyState& body);
    void SyncMaterial(ColliderState& collider);
    void UseMaterial(ColliderState& collider, const std::shared_ptr<PhysicMaterial>& material);
    void NoteMaterialChanges();
    void WakeBodiesAround(const btCollisionObject& object);
    // Something that stops a character controller comes, goes, moves or changes where its broadphase bounds
    // are: the standing controllers whose queries looked there query again. Called before and after a change.
    void Disturb(const btCollisionObject& object);
    void Disturb(const ColliderState& collider);
    // A standalone collider comes, goes or moves where its broadphase bounds are: the sleeping bodies there
    // wake (around a solid static one) and the standing controllers there query again (unless it is a
    // trigger). Called before and after the change.
    void StirAround(const ColliderState& collider);
    void Place(ColliderState& collider, RigidbodyState* part);
    void Unplace(ColliderState& collider);
    void UpdatePartPose(ColliderState& collider);
    void Rebuild(RigidbodyState& body);
    void RemoveFromWorld(RigidbodyState& body);
    RigidbodyState* FindBody(const Collider& collider) const;
    void WriteBack();
    void FollowBodies();
    void GatherContacts();
    void GatherOverlaps(ColliderState& trigger, std::uint64_t lastGather);
    bool KeepsAnswers(const ColliderState& trigger, std::uint64_t lastGather, bool worldSettled) const;
    void GatherStillOverlaps(ColliderState& trigger, std::uint64_t lastGather);
    void ListMovedObjects();
    bool MayTrigger(const ColliderState& a, const ColliderState& b) const;

    const Scene& scene_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;

    std::vector<std::unique_ptr<ColliderState>> colliders_;  // in the order they joined; null where one left
    std::size_t holes_ = 0;
    std::vector<std::unique_ptr<RigidbodyState>> bodies_;  // parents before children after each sync
    std::unordered_map<const GameObject*, RigidbodyState*> bodyByObject_;
    ContactTracker contacts_;
    std::vector<ColliderState*> changed_;      // to look at in the next synchronisation
    std::vector<ColliderState*> triggers_;     // standalone triggers
    std::vector<ColliderState*> controllers_;  // character controllers
    std::vector<ColliderState*> standing_;     // controllers whose StandingQuery holds
    std::vector<ColliderState*> followers_;    // standalone colliders under a dynamic body
    bool followersStale_ = true;
    struct MaterialUse {
        std::shared_ptr<PhysicMaterial> material;
        float friction = 0;
        float bounciness = 0;
        int users = 0;
    };
    std::vector<MaterialUse> materials_;
    std::vector<ColliderState*> overlapScratch_;
    // What moved since the last gather (valid only while nothing left the world), and its collision objects.
    std::vector<ColliderState*> movedColliders_;
    std::vector<RigidbodyState*> movedBodies_;
    std::vector<btCollisionObject*> movedObjects_;
    struct Box {
        btVector3 lo, hi;
    };
    std::vector<Box> movedBoxes_;           // of movedObjects_, one for one
    bool movedNearKnown_ = false;           // the triggers' movedNear lists were made for this gather
    std::uint64_t departures_ = 0;          // colliders taken out of Bullet and bodies removed, so far
    std::uint64_t gatheredDepartures_ = 0;  // departures_ at the last gather
    std::uint64_t gatheredMatrix_ = 0;      // Physics::matrixVersion() at the last gather
    bool bodiesChanged_ = false;            // since the last sync: colliders look for their body again
    std::uint64_t gathers_ = 0;             // contact gathers so far
    std::uint64_t syncedChange_ = 0;        // Transform::lastChange() at the start of the last sync
};

}  // namespace engine::detail
