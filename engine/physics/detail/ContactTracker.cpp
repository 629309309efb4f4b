/*
 * Turns the overlaps and contact points reported during a physics step into enter and exit
 * messages. Pairs and points may be added in whatever order; Finish then sorts them, merges
 * duplicates and compares them with the lists kept from the previous step. Those lists hold raw
 * pointers to collider states, so Forget has to run before a state is destroyed.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/RigidbodyState.h"

namespace engine::detail {
namespace {
// Bullet keeps contact points a little apart too; a pair starts touching closer than this and stays touching
// as long as Bullet keeps any point for it, so a body settling on the floor does not touch it again and
// again.
constexpr float kTouchDistance = 0.005f;
}  // namespace

ContactTracker::Pair ContactTracker::MakePair(ColliderState& a, ColliderState& b) {
    Pair p;
    p.idA = a.owner.instanceId();
    p.idB = b.owner.instanceId();
    p.a = &a;
    p.b = &b;
    // Both argument orders must give one key, or the list comparisons would see two pairs: ids (9,
    // 4) and (4, 9) both become (4, 9), and the pointers swap along.
    if (p.idA > p.idB) {
        std::swap(p.idA, p.idB);
        std::swap(p.a, p.b);
    }
    return p;
}

void ContactTracker::AddOverlap(ColliderState& a, ColliderState& b) {
    overlaps_.push_back(MakePair(a, b));
}

void ContactTracker::AddContact(ColliderState& a, ColliderState& b, const ContactPoint& pointOnA,
                                float distance) {
    Point p{MakePair(a, b), static_cast<std::uint32_t>(points_.size()), pointOnA};
    // The normal came as the caller's a sees it, so it turns round when MakePair swapped the two.
    if (p.pair.a != &a) p.point.normal = -p.point.normal;
    p.pair.touching = distance <= kTouchDistance;
    points_.push_back(p);
}

void ContactTracker::Finish(std::vector<ContactEvent>& out) {
    FinishOverlaps(out);
    FinishContacts(out);
}

void ContactTracker::FinishOverlaps(std::vector<ContactEvent>& out) {
    // unique and set_difference need sorted lists. Two triggers inside each other report the same
    // pair twice; unique leaves one.
    std::sort(overlaps_.begin(), overlaps_.end());
    overlaps_.erase(std::unique(overlaps_.begin(), overlaps_.end()), overlaps_.end());
    changed_.clear();
    std::set_difference(previousOverlaps_.begin(), previousOverlaps_.end(), overlaps_.begin(),
                        overlaps_.end(), std::back_inserter(changed_));
    for (const Pair& p : changed_) out.push_back(EventOf(ContactEvent::Kind::TriggerExit, p));
    changed_.clear();
    std::set_difference(overlaps_.begin(), overlaps_.end(), previousOverlaps_.begin(),
                        previousOverlaps_.end(), std::back_inserter(changed_));
    for (const Pair& p : changed_) out.push_back(EventOf(ContactEvent::Kind::TriggerEnter, p));
    previousOverlaps_.swap(overlaps_);
    overlaps_.clear();
}

bool ContactTracker::WasTouching(const Pair& p) const {
    return std::binary_search(previousContacts_.begin(), previousContacts_.end(), p);
}

void ContactTracker::FinishContacts(std::vector<ContactEvent>& out) {
    std::sort(points_.begin(), points_.end());
    contacts_.clear();
    for (const Point& p : points_) {
        if (!contacts_.empty() && contacts_.back() == p.pair)
            contacts_.back().touching = contacts_.back().touching || p.pair.touching;
        else
            contacts_.push_back(p.pair);
    }
    // A new pair must come within kTouchDistance, but one already touching stays on whatever point
    // is left: at 0.02 a new pair is dropped, while one that touched at 0.003 last step remains
    // and sends no second enter.
    std::erase_if(contacts_, [this](const Pair& p) { return !p.touching && !WasTouching(p); });
    // This cursor only moves forward, past the points of pairs that were dropped or were touching
    // before. Each pair in contacts_ came from a point, so the search stops before the end.
    auto point = points_.begin();
    for (const Pair& p : contacts_) {
        if (WasTouching(p)) continue;
        ContactEvent e = EventOf(ContactEvent::Kind::CollisionEnter, p);
        while (point->pair < p) ++point;  // both lists are in pair order
        for (; point != points_.end() && point->pair == p; ++point) e.contacts.push_back(point->point);
        out.push_back(std::move(e));
    }
    // The swap waits until here because WasTouching searches the previous list, which must also
    // stay sorted.
    previousContacts_.swap(contacts_);
    points_.clear();
}

ContactEvent ContactTracker::EventOf(ContactEvent::Kind kind, const Pair& p) {
    ContactEvent e;
    e.kind = kind;
    e.a = Ref<Collider>(p.a->owner);
    e.b = Ref<Collider>(p.b->owner);
    if (p.a->attached) {
        e.bodyA = Ref<Rigidbody>(p.a->attached->owner);
        // Step saved this before simulating; the collision may have changed the body's current
        // velocity.
        e.velocityA = p.a->attached->velocityBeforeStep;
    }
    if (p.b->attached) {
        e.bodyB = Ref<Rigidbody>(p.b->attached->owner);
        e.velocityB = p.b->attached->velocityBeforeStep;
    }
    return e;
}

void ContactTracker::Forget(const Collider& collider) {
    const std::uint64_t id = collider.instanceId();
    auto involves = [id](const Pair& p) { return p.idA == id || p.idB == id; };
    std::erase_if(overlaps_, involves);
    // With the pair gone from the previous list as well, no exit follows, and a collider that
    // comes back still overlapping enters afresh.
    std::erase_if(previousOverlaps_, involves);
    std::erase_if(points_, [&involves](const Point& p) { return involves(p.pair); });
    std::erase_if(contacts_, involves);
    std::erase_if(previousContacts_, involves);
}

}  // namespace engine::detail
