#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>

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
    Pair p = MakePair(a, b);
    ContactPoint c = pointOnA;
    if (p.a != &a) c.normal = -c.normal;
    p.contacts.push_back(c);
    p.touching = distance <= kTouchDistance;
    contacts_.push_back(std::move(p));
}

void ContactTracker::Finish(std::vector<ContactEvent>& out) {
    FinishOverlaps(out);
    FinishContacts(out);
}

void ContactTracker::FinishOverlaps(std::vector<ContactEvent>& out) {
    std::sort(overlaps_.begin(), overlaps_.end());
    overlaps_.erase(std::unique(overlaps_.begin(), overlaps_.end()), overlaps_.end());
    std::vector<Pair> changed;
    std::set_difference(previousOverlaps_.begin(), previousOverlaps_.end(), overlaps_.begin(),
                        overlaps_.end(), std::back_inserter(changed));
    for (const Pair& p : changed) out.push_back(EventOf(ContactEvent::Kind::TriggerExit, p));
    changed.clear();
    std::set_difference(overlaps_.begin(), overlaps_.end(), previousOverlaps_.begin(),
                        previousOverlaps_.end(), std::back_inserter(changed));
    for (const Pair& p : changed) out.push_back(EventOf(ContactEvent::Kind::TriggerEnter, p));
    previousOverlaps_.swap(overlaps_);
    overlaps_.clear();
}

bool ContactTracker::WasTouching(const Pair& p) const {
    return std::binary_search(previousContacts_.begin(), previousContacts_.end(), p);
}

void ContactTracker::FinishContacts(std::vector<ContactEvent>& out) {
    std::stable_sort(contacts_.begin(), contacts_.end());
    std::vector<Pair> merged;
    for (Pair& p : contacts_) {
        if (!merged.empty() && merged.back() == p) {
            Pair& m = merged.back();
            m.contacts.insert(m.contacts.end(), p.contacts.begin(), p.contacts.end());
            m.touching = m.touching || p.touching;
        } else {
            merged.push_back(std::move(p));
        }
    }
    std::erase_if(merged, [this](const Pair& p) { return !p.touching && !WasTouching(p); });
    for (const Pair& p : merged)
        if (!WasTouching(p)) out.push_back(EventOf(ContactEvent::Kind::CollisionEnter, p));
    previousContacts_.swap(merged);
    contacts_.clear();
}

ContactEvent ContactTracker::EventOf(ContactEvent::Kind kind, const Pair& p) {
    ContactEvent e;
    e.kind = kind;
    e.a = Ref<Collider>(p.a->owner);
    e.b = Ref<Collider>(p.b->owner);
    if (p.a->attached) {
        e.bodyA = Ref<Rigidbody>(p.a->attached->owner);
        e.velocityA = p.a->attached->velocityBeforeStep;
    }
    if (p.b->attached) {
        e.bodyB = Ref<Rigidbody>(p.b->attached->owner);
        e.velocityB = p.b->attached->velocityBeforeStep;
    }
    e.contacts = p.contacts;
    return e;
}

void ContactTracker::Forget(const Collider& collider) {
    const std::uint64_t id = collider.instanceId();
    auto involves = [id](const Pair& p) { return p.idA == id || p.idB == id; };
    std::erase_if(overlaps_, involves);
    std::erase_if(previousOverlaps_, involves);
    std::erase_if(contacts_, involves);
    std::erase_if(previousContacts_, involves);
}

}  // namespace engine::detail
