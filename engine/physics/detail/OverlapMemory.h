#pragma once
// Internal to the physics module: what a trigger's overlap test found at its last gather, object by object.
// Two things that have not moved since then still overlap as they did, so the next gather takes the answer
// from here instead of running the narrow phase again (a trigger at rest beside a resting body costs
// nothing).
#include <cstdint>
#include <vector>

class btCollisionObject;

namespace engine::detail {

class ColliderState;

class OverlapMemory {
public:
    // Starts gather number `gather`; the answers of the previous one are kept only if it was the one before.
    void Begin(std::uint64_t gather);
    // Whether the answers of gather number `gather` are the ones kept.
    bool Remembers(std::uint64_t gather) const { return gather != 0 && gather_ == gather; }
    // After Begin: the objects the previous gather tested.
    const std::vector<const btCollisionObject*>& previouslyTested() const { return previousTested_; }
    // Appends the colliders of `object` the trigger was inside at the last gather, if it tested that object
    // then, and keeps them for the next gather.
    bool Recall(const btCollisionObject& object, std::vector<ColliderState*>& found);
    // The narrow phase runs for this object now; Inside reports each of its colliders the trigger is in.
    void Tested(const btCollisionObject& object) { tested_.push_back(&object); }
    void Inside(const btCollisionObject& object, ColliderState& collider) {
        hits_.push_back({&object, &collider});
    }

private:
    void Clear();

    struct Hit {
        const btCollisionObject* object;
        ColliderState* collider;
    };

    std::uint64_t gather_ = 0;
    std::vector<const btCollisionObject*> tested_, previousTested_;
    std::vector<Hit> hits_, previousHits_;
};

}  // namespace engine::detail
