#pragma once
// Internal to the physics module: the trigger overlaps and the collision contacts of one world, step by step.
// Each step lists the pairs that meet now; the difference with the previous step's list gives the enters and
// exits. A pair is identified by its colliders' instance ids (lower first), so messages of one step come out
// in an order that does not depend on where objects happen to sit in memory.
#include <cstdint>
#include <vector>

#include "engine/physics/detail/ContactEvent.h"

namespace engine::detail {

class ColliderState;

class ContactTracker {
public:
    // A trigger overlap seen in this step.
    void AddOverlap(ColliderState& a, ColliderState& b);
    // A collision contact point seen in this step, as body0/body1 of Bullet's manifold have it.
    void AddContact(ColliderState& a, ColliderState& b, const ContactPoint& pointOnA, float distance);
    // Compares this step with the previous one and appends the messages; this step becomes the previous one.
    void Finish(std::vector<ContactEvent>& out);
    // Drops every pair of that collider without a message (it was disabled, deactivated or destroyed).
    void Forget(const Collider& collider);

private:
    struct Pair {
        std::uint64_t idA = 0;
        std::uint64_t idB = 0;
        ColliderState* a = nullptr;
        ColliderState* b = nullptr;
        bool touching = false;

        bool operator<(const Pair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
        bool operator==(const Pair& o) const { return idA == o.idA && idB == o.idB; }
    };
    // One contact point of a step, as the pair's `a` sees it; `order` keeps Bullet's order within a pair.
    struct Point {
        Pair pair;
        std::uint32_t order = 0;
        ContactPoint point;

        bool operator<(const Point& o) const { return pair == o.pair ? order < o.order : pair < o.pair; }
    };
    static Pair MakePair(ColliderState& a, ColliderState& b);
    bool WasTouching(const Pair& p) const;
    void FinishOverlaps(std::vector<ContactEvent>& out);
    void FinishContacts(std::vector<ContactEvent>& out);
    static ContactEvent EventOf(ContactEvent::Kind kind, const Pair& p);

    // Every list is kept from step to step, so that a steady step allocates nothing.
    std::vector<Pair> overlaps_, previousOverlaps_, changed_;
    std::vector<Point> points_;
    std::vector<Pair> contacts_, previousContacts_;
};

}  // namespace engine::detail
