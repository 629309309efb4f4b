#pragma once
// Internal to the physics module: collects the colliders a trigger is inside (penetrating, not merely near).
// Before the narrow phase it drops what could never make a trigger contact with it (its own object or body,
// two still colliders, layers the matrix separates) and what has not moved, nor has the trigger, since the
// last gather: the trigger's memory gives that answer.
#include <cstdint>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine::detail {

class ColliderState;

class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    // `lastGather`: the number of the previous gather; what moved at or after it is tested again.
    OverlapCallback(ColliderState& trigger, std::uint64_t lastGather, std::vector<ColliderState*>& found);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    // Whether the narrow phase must run for that object now (else its answer, if any, is taken from the
    // trigger's memory).
    bool Consider(const btCollisionObject& other) const;
    // Takes the memory's answer for an object the last gather tested, if neither has moved since.
    void KeepAnswer(const btCollisionObject& other) const;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                             const btCollisionObjectWrapper* b, int partB, int indexB) override;

private:
    bool MayMeet(const btCollisionObject& other) const;
    bool MovedSinceLastGather(const btCollisionObject& other) const;

    ColliderState& trigger_;
    const btCollisionObject& self_;
    std::uint64_t lastGather_;
    bool selfMoved_;
    std::vector<ColliderState*>& found_;
};

}  // namespace engine::detail
