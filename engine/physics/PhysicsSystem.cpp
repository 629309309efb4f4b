/*
 * Keeps one PhysicsWorld per scene, made when the first collider or body of that scene arrives,
 * and runs steps, queries and messages over all of them. Before a sync or a step the transform
 * journal is read, which marks moved colliders as changed and shifts those whose scene has changed
 * to the right world. A step gathers contact events and delivers them only after all worlds have
 * stepped. stale_ marks the worlds as out of date, SyncAll clears it, and queries call
 * PrepareQueries before they look.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/CapsuleOverlapCallback.h"
#include "engine/physics/detail/ContactEvent.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/SphereCastCallback.h"

namespace engine {

using detail::ContactEvent;
using detail::PhysicsWorld;

namespace {

// What one of the two colliders of a collision is told about the other.
Collision CollisionSeenBy(const ContactEvent& e, bool byA) {
    // The event's normals are stored as A sees them, so B gets them reversed. If A moves at 3
    // along x and B rests, A is told -3 and B is told 3.
    Collision c;
    c.collider = byA ? e.b : e.a;
    c.rigidbody = byA ? e.bodyB : e.bodyA;
    c.contacts = e.contacts;
    if (!byA)
        for (ContactPoint& p : c.contacts) p.normal = -p.normal;
    c.relativeVelocity = byA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    return c;
}

// The collider's object hears of it, and so does its body's object when that is another one.
void SendTo(const ContactEvent& e, Collider& self, Rigidbody* selfBody, Collider& other,
            const Collision* collision) {
    Engine& engine = Engine::Current();
    GameObject* targets[2] = {&self.gameObject(), nullptr};
    // For a collider on a child of its body's object, both objects get the message; with both on
    // one object the second slot stays empty, so it is sent once.
    if (selfBody && &selfBody->gameObject() != targets[0]) targets[1] = &selfBody->gameObject();
    for (GameObject* target : targets) {
        if (!target) continue;
        switch (e.kind) {
            case ContactEvent::Kind::TriggerEnter:
                engine.SendTriggerEnter(*target, other);
                break;
            case ContactEvent::Kind::TriggerExit:
                engine.SendTriggerExit(*target, other);
                break;
            case ContactEvent::Kind::CollisionEnter:
                engine.SendCollisionEnter(*target, *collision);
                break;
        }
    }
}

}  // namespace

PhysicsSystem::PhysicsSystem() = default;

PhysicsSystem::~PhysicsSystem() {
    // The persistent scene's world outlives the scenes; anything still in a world leaves it here.
    worlds_.clear();
}

PhysicsSystem* PhysicsSystem::Find() {
    // Null when there is no engine, so that late callers such as a collider's destructor can still
    // ask.
    return Engine::HasCurrent() ? Engine::Current().FindSystem<PhysicsSystem>() : nullptr;
}

PhysicsWorld* PhysicsSystem::FindWorld(const Scene& scene) const {
    for (const auto& w : worlds_)
        if (&w->scene() == &scene) return w.get();
    return nullptr;
}

PhysicsWorld& PhysicsSystem::WorldFor(const Scene& scene) {
    if (PhysicsWorld* w = FindWorld(scene)) return *w;
    // The reference stays valid when worlds_ grows, since the vector moves the unique_ptr and not
    // the world.
    worlds_.push_back(std::make_unique<PhysicsWorld>(scene));
    return *worlds_.back();
}

void PhysicsSystem::Register(Collider& collider) {
    stale_ = true;
    WorldFor(collider.gameObject().scene()).Add(collider);
}

void PhysicsSystem::Unregister(Collider& collider) {
    // Asks every world, because the object may have changed scene since the collider joined, so
    // its present scene does not tell which world holds it.
    for (auto& w : worlds_) w->Remove(collider);
}

void PhysicsSystem::Register(Rigidbody& body) {
    stale_ = true;
    WorldFor(body.gameObject().scene()).Add(body);
}

void PhysicsSystem::Unregister(Rigidbody& body) {
    stale_ = true;
    for (auto& w : worlds_) w->Remove(body);
}

void PhysicsSystem::OnObjectDestroyed(GameObject& object) {
    // Components leave on OnDisable already; this catches any that never got that call.
    for (const auto& c : object.components()) {
        if (auto* collider = dynamic_cast<Collider*>(c.get())) Unregister(*collider);
        if (auto* body = dynamic_cast<Rigidbody*>(c.get())) Unregister(*body);
    }
}

void PhysicsSystem::OnSceneUnloaded(Scene& scene) {
    PhysicsWorld* world = FindWorld(scene);
    if (!world) return;
    Rehome(*world);  // objects that were moved to the persistent scene just before the unload
    std::erase_if(worlds_, [world](const auto& w) { return w.get() == world; });
}

// Colliders and bodies whose object now belongs to another scene move to that scene's world.
void PhysicsSystem::Rehome(PhysicsWorld& world) {
    world.CollectStrays(strayColliders_, strayBodies_);
    RehomeStrays();
}

void PhysicsSystem::RehomeStrays() {
    const auto away = [](const auto* state, const GameObject& object) {
        return state && &state->world.scene() != &object.scene();
    };
    // Entries can be out of date: one that has left its world, or is back in the scene it came
    // from, needs no move.
    std::erase_if(strayColliders_, [&](Collider* c) { return !away(c->state_, c->gameObject()); });
    std::erase_if(strayBodies_, [&](Rigidbody* b) { return !away(b->state_, b->gameObject()); });
    // Colliders leave before bodies and bodies join before colliders, so a body that moves too is
    // already in the new world when its collider is added. The state_ checks skip a repeat, which
    // arises when the journal holds both a parent and its child.
    for (Collider* c : strayColliders_)
        if (c->state_) c->state_->world.Remove(*c);
    for (Rigidbody* b : strayBodies_)
        if (b->state_) b->state_->world.Remove(*b);
    for (Rigidbody* b : strayBodies_)
        if (!b->state_) WorldFor(b->gameObject().scene()).Add(*b);
    for (Collider* c : strayColliders_)
        if (!c->state_) WorldFor(c->gameObject().scene()).Add(*c);
    strayColliders_.clear();
    strayBodies_.clear();
}

// What the transforms written since the last look (or whose object changed layer or scene) carry below them
// goes to its world's list of colliders to look at, or, in another scene now, to its new world (a body too).
void PhysicsSystem::TakeJournal() {
    Transform::TakeJournal(journal_);
    for (Transform* t : journal_)
        if (t) NoteChangedBelow(*t);
    RehomeStrays();
}

void PhysicsSystem::NoteChangedBelow(Transform& t) {
    const Scene& scene = t.gameObject().scene();
    for (const auto& component : t.gameObject().components()) {
        if (auto* body = GameObject::As<Rigidbody>(*component)) {
            if (body->state_ && &body->state_->world.scene() != &scene) strayBodies_.push_back(body);
            continue;
        }
        auto* collider = GameObject::As<Collider>(*component);
        if (!collider || !collider->state_) continue;
        detail::ColliderState& state = *collider->state_;
        if (&state.world.scene() != &scene)
            strayColliders_.push_back(collider);
        else
            state.world.Changed(state);
    }
    // Children move with their parent, so a write to one transform concerns the whole subtree.
    for (int i = 0, n = t.childCount(); i < n; ++i) NoteChangedBelow(t.GetChild(i));
}

void PhysicsSystem::SyncAll() {
    stale_ = false;
    TakeJournal();
    for (auto& w : worlds_) w->Sync();
}

void PhysicsSystem::FixedStep(float dt) {
    // Must come before the worlds step, so that moved objects are stepped in the world of their
    // present scene.
    TakeJournal();
    events_.clear();
    for (auto& w : worlds_) w->Step(dt, events_);
    // Handlers may enable, disable or destroy colliders: the messages were taken out of the worlds first.
    const std::vector<ContactEvent> events = std::move(events_);
    // A moved-from vector has unspecified contents, so it is emptied before reuse.
    events_.clear();
    // Handlers may add a world through Register; the loop over worlds_ is over by now, so that
    // cannot upset it.
    Deliver(events);
    stale_ = true;
}

void PhysicsSystem::Deliver(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        // An earlier handler may have destroyed one of the two; then neither side hears of the
        // event.
        if (!a || !b) continue;
        if (e.kind != ContactEvent::Kind::CollisionEnter) {
            SendTo(e, *a, e.bodyA.get(), *b, nullptr);
            SendTo(e, *b, e.bodyB.get(), *a, nullptr);
            continue;
        }
        const Collision seenByA = CollisionSeenBy(e, true);
        const Collision seenByB = CollisionSeenBy(e, false);
        SendTo(e, *a, e.bodyA.get(), *b, &seenByA);
        SendTo(e, *b, e.bodyB.get(), *a, &seenByB);
    }
}

bool PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction, float distance, LayerMask mask,
                            RaycastHit& hit) {
    PrepareQueries();
    const btVector3 from = detail::ToBt(origin);
    const btVector3 to = detail::ToBt(origin + direction * distance);
    // Shared by all worlds, so that the nearest hit of any of them is left at the end.
    detail::RayResult best;
    for (const auto& w : worlds_)
        if (!w->empty()) w->Raycast(from, to, mask.bits, Physics::queriesHitTriggers, best);
    if (!best.collider) return false;
    Collider& collider = best.collider->owner;
    hit.collider = Ref<Collider>(collider);
    hit.rigidbody =
        best.collider->attached ? Ref<Rigidbody>(best.collider->attached->owner) : Ref<Rigidbody>();
    hit.distance = best.fraction * distance;
    hit.point = origin + direction * hit.distance;
    hit.normal = detail::FromBt(best.normal);
    return true;
}

bool PhysicsSystem::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float distance,
                               LayerMask mask, bool hitTriggers, RaycastHit& hit) {
    PrepareQueries();
    const btSphereShape sphere(radius);
    const btVector3 dir = detail::ToBt(direction);
    const btTransform from(btQuaternion::getIdentity(), detail::ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), detail::ToBt(origin + direction * distance));
    // One callback serves all worlds: its closest fraction carries over, so a later world can only
    // win with a nearer hit.
    detail::SphereCastCallback best(dir, mask.bits, hitTriggers);
    for (const auto& w : worlds_)
        if (!w->empty()) w->bullet().convexSweepTest(&sphere, from, to, best);
    if (!best.hit) return false;
    Collider& collider = best.hit->owner;
    hit.collider = Ref<Collider>(collider);
    hit.rigidbody = best.hit->attached ? Ref<Rigidbody>(best.hit->attached->owner) : Ref<Rigidbody>();
    hit.distance = best.m_closestHitFraction * distance;
    hit.point = detail::FromBt(best.point);
    hit.normal = detail::FromBt(best.normal);
    return true;
}

void PhysicsSystem::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius, LayerMask mask,
                                   bool hitTriggers, std::vector<Collider*>& found) {
    PrepareQueries();
    const Vector3 axis = point1 - point0;
    const float length = glm::length(axis);
    // Bullet's capsule stands along its y axis: turned onto the segment's.
    Quaternion turn(1, 0, 0, 0);
    if (length > 1e-6f) {
        const Vector3 along = axis / length;
        // The cross product is the axis that turns up onto the segment: for a segment along +x it
        // is -z, with an angle of 90 degrees.
        const Vector3 normal = glm::cross(Vectors::up, along);
        // Rounding can push the dot product just past 1, where acos gives NaN.
        const float cosine = glm::clamp(glm::dot(Vectors::up, along), -1.0f, 1.0f);
        // Parallel to up there is no axis to normalise: a segment pointing up needs no turn, one
        // pointing down a half turn about any level axis.
        if (glm::length(normal) > 1e-6f)
            turn = AngleAxis(glm::degrees(std::acos(cosine)), glm::normalize(normal));
        else if (cosine < 0)
            turn = AngleAxis(180, Vectors::right);
    }
    // Bullet's height is the distance between the cap centres, so points 2 apart with radius 0.5
    // give a capsule 3 high in all.
    btCapsuleShape shape(radius, length);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(detail::ToBt((point0 + point1) * 0.5f, turn));
    std::vector<detail::ColliderState*> states;
    detail::CapsuleOverlapCallback callback(probe, mask.bits, hitTriggers, states);
    for (const auto& w : worlds_)
        if (!w->empty()) w->bullet().contactTest(&probe, callback);
    for (detail::ColliderState* s : states) found.push_back(&s->owner);
}

}  // namespace engine
