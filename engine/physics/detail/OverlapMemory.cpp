/*
 * Keeps two generations of a trigger's overlap answers: Begin turns the current one into the
 * previous one, and Recall copies entries forward so that they last while nothing moves.
 */
#include "engine/physics/detail/OverlapMemory.h"

#include <algorithm>

namespace engine::detail {

void OverlapMemory::Begin(std::uint64_t gather) {
    tested_.swap(previousTested_);
    hits_.swap(previousHits_);
    tested_.clear();
    hits_.clear();
    // A skipped gather, such as 7 after 5, makes the old answers stale, so both generations are
    // emptied.
    if (gather != gather_ + 1) Clear();
    gather_ = gather;
}

bool OverlapMemory::Recall(const btCollisionObject& object, std::vector<ColliderState*>& found) {
    if (std::find(previousTested_.begin(), previousTested_.end(), &object) == previousTested_.end())
        return false;
    tested_.push_back(&object);
    for (const Hit& hit : previousHits_) {
        if (hit.object != &object) continue;
        hits_.push_back(hit);
        found.push_back(hit.collider);
    }
    // True with nothing appended is an answer too: the object was tested and the trigger was
    // outside it.
    return true;
}

void OverlapMemory::Clear() {
    tested_.clear();
    hits_.clear();
    previousTested_.clear();
    previousHits_.clear();
}

}  // namespace engine::detail
