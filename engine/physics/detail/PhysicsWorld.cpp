#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include <LinearMath/btAabbUtil2.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/CharacterMotor.h"
#include "engine/physics/detail/OverlapCallback.h"
#include "engine/physics/detail/RayCallback.h"

namespace engine::detail {
namespace {

// Who meets whom in Bullet's broadphase. Triggers meet nothing there: their overlaps are asked for each step.
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kCharacterGroup = btBroadphaseProxy::CharacterFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
constexpr int kDynamicMask = kDynamicGroup | kStaticGroup | kKinematicGroup | kCharacterGroup;

// A part's pose inside its body is refreshed only past float noise, so that a moving body is not rebuilt
// every step for nothing.
// Past this many triggers, what moved finds the triggers near it in the broadphase (see ListMovedObjects).
constexpr std::size_t kTriggersLookedUp = 32;
constexpr btScalar kPartPoseTolerance = 1e-5f;

int LayerOf(const btCollisionObject* object) {
    if (object->getUserIndex() == kBodyObject)
        return static_cast<const RigidbodyState*>(object->getUserPointer())->owner.gameObject().layer;
    return static_cast<const ColliderState*>(object->getUserPointer())->object().layer;
}

// The layer collision matrix is read at each step, so a change to it or to an object's layer counts at once.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (Physics::LayersCollide(LayerOf(a), LayerOf(b))) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    if (pair.m_algorithm) {  // points from before the layers were separated must not push any more
        btManifoldArray manifolds;
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
    }
}

int DepthOf(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

bool SamePose(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > kPartPoseTolerance * kPartPoseTolerance) return false;
    const btQuaternion qa = a.getRotation(), qb = b.getRotation();
    return std::abs(qa.dot(qb)) > 1 - kPartPoseTolerance;
}

}  // namespace

PhysicsWorld::PhysicsWorld(const Scene& scene)
    : scene_(scene),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          configuration_.get())) {
    dispatcher_->setNearCallback(NearCallback);
    dynamics_->setGravity(ToBt(Physics::gravity));
    // Only what is awake has its bounds computed in a step; a standalone collider's are computed when it
    // joins and when it moves (MoveStandalone).
    dynamics_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally leave first; whatever is left is taken out before Bullet's world goes.
    for (std::size_t i = colliders_.size(); i-- > 0;)  // a departure may close the list up below i
        if (i < colliders_.size() && colliders_[i]) Remove(colliders_[i]->owner);
    while (!bodies_.empty()) Remove(bodies_.back()->owner);
}

// ---- joining and leaving ----

void PhysicsWorld::Add(Collider& collider) {
    if (collider.state_) return;
    auto state = std::make_unique<ColliderState>(collider, *this);
    collider.state_ = state.get();
    ColliderState& s = *state;
    s.index = colliders_.size();
    colliders_.push_back(std::move(state));
    if (s.isController) controllers_.push_back(&s);
    SyncCollider(s, true, true);  // in the world at once, so a query in the same frame sees it
    if (s.part && s.part->dirty) Rebuild(*s.part);
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderState* s = collider.state_;
    if (!s || &s->world != this) return;
    contacts_.Forget(collider);
    RigidbodyState* body = s->part;
    ForgetStanding(*s);
    Unplace(*s);
    if (body) Rebuild(*body);
    if (s->changed) std::erase(changed_, s);
    if (s->isController) std::erase(controllers_, s);
    if (s->attached) followersStale_ = true;
    UseMaterial(*s, nullptr);
    collider.state_ = nullptr;
    // A hole keeps the others' order (the order they joined in) without moving them at every departure; the
    // list closes up once half of it is holes.
    colliders_[s->index].reset();
    if (++holes_ * 2 > colliders_.size()) {
        std::erase(colliders_, nullptr);
        for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->index = i;
        holes_ = 0;
    }
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.state_) return;
    auto state = std::make_unique<RigidbodyState>(body, *this);
    body.state_ = state.get();
    RigidbodyState& s = *state;
    bodies_.push_back(std::move(state));
    bodyByObject_[&body.gameObject()] = &s;
    bodiesChanged_ = true;
    SyncBody(s, true, true);
    Rebuild(s);  // the colliders below it join it at the next synchronisation
}

void PhysicsWorld::Remove(Rigidbody& body) {
    RigidbodyState* s = body.state_;
    if (!s || &s->world != this) return;
    followersStale_ = true;
    for (auto& c : colliders_) {
        if (!c) continue;
        if (c->attached == s) c->attached = nullptr;
        if (c->part == s) {  // stays in the world as a static collider until the next synchronisation
            Unplace(*c);
            Place(*c, nullptr);
        }
    }
    if (s->inWorld) Disturb(*s->body);
    RemoveFromWorld(*s);
    ++departures_;
    bodyByObject_.erase(&body.gameObject());
    bodiesChanged_ = true;
    body.state_ = nullptr;
    std::erase_if(bodies_, [s](const auto& b) { return b.get() == s; });
}

void PhysicsWorld::CollectStrays(std::vector<Collider*>& colliders, std::vector<Rigidbody*>& bodies) const {
    for (const auto& c : colliders_)
        if (c && &c->object().scene() != &scene_) colliders.push_back(&c->owner);
    for (const auto& b : bodies_)
        if (&b->owner.gameObject().scene() != &scene_) bodies.push_back(&b->owner);
}

// ---- placement ----

void PhysicsWorld::Place(ColliderState& c, RigidbodyState* part) {
    c.builtTrigger = c.owner.isTrigger;
    c.builtFriction = c.builtBounciness = -1;  // the material is applied afresh
    const btTransform world = c.FrameOf(c.builtPose) * c.offset;
    // A part as much as a standalone object: otherwise every sync re-adds its body, waking it.
    c.inWorld = true;
    Moved(c);
    if (part) {
        part->AddPart(c, part->body->getWorldTransform().inverseTimes(world));
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(c.shape.get());
    object->setUserPointer(&c);
    object->setUserIndex(kColliderObject);
    object->setWorldTransform(world);
    int group = kStaticGroup, mask = kDynamicGroup;
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.builtTrigger) {
        group = kTriggerGroup;
        mask = 0;
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    } else if (c.isController) {
        group = kCharacterGroup;
        flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    object->setCollisionFlags(flags);
    dynamics_->addCollisionObject(object.get(), group, mask);
    if (c.builtTrigger) triggers_.push_back(&c);
    if (c.attached) followersStale_ = true;
    // Static colliders and triggers sleep: Bullet leaves their bounds alone and runs no pair of two sleepers,
    // so what rests on a static collider may sleep too. The character controller stays awake: it wakes what
    // it walks into.
    if (!c.isController) object->forceActivationState(ISLAND_SLEEPING);
    c.standalone = std::move(object);
    StirAround(c);
    if (c.isController) ForgetStanding(c);
}

void PhysicsWorld::Unplace(ColliderState& c) {
    ++departures_;
    if (c.standalone) {
        StirAround(c);  // what rested on it falls
        if (c.builtTrigger) std::erase(triggers_, &c);
        if (c.attached) followersStale_ = true;
        dynamics_->removeCollisionObject(c.standalone.get());
        c.standalone.reset();
    }
    if (c.part) {
        Moved(*c.part);
        c.part->RemovePart(c);
    }
    c.inWorld = false;
}

void PhysicsWorld::MoveStandalone(ColliderState& c, const btTransform& shapeWorld) {
    // A character standing still is put back where it stands every frame: that is no move, so the still
    // triggers around it keep their answers and the broadphase is not touched.
    if (!c.standalone || c.standalone->getWorldTransform() == shapeWorld) return;
    StirAround(c);
    c.standalone->setWorldTransform(shapeWorld);
    dynamics_->updateSingleAabb(c.standalone.get());
    StirAround(c);
    Moved(c);
}

void PhysicsWorld::StirAround(const ColliderState& c) {
    if (c.IsSolidStatic()) WakeBodiesAround(*c.standalone);
    if (!c.builtTrigger) Disturb(*c.standalone);
}

void PhysicsWorld::Disturb(const btCollisionObject& object) {
    if (standing_.empty()) return;
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    std::erase_if(standing_, [&](ColliderState* c) {
        if (c->standalone.get() == &object ||
            !TestAabbAgainstAabb2(proxy->m_aabbMin, proxy->m_aabbMax, c->standing.lo, c->standing.hi))
            return false;
        c->standing.valid = false;
        return true;
    });
}

void PhysicsWorld::Disturb(const ColliderState& c) {
    if (c.standalone)
        Disturb(*c.standalone);
    else if (c.part && c.part->inWorld)
        Disturb(*c.part->body);
}

bool PhysicsWorld::StandsStill(const ColliderState& c, const Vector3& position, const btVector3& motion,
                               float stepOffset, float slopeLimit) const {
    const StandingQuery& q = c.standing;
    return q.valid && CharacterMotor::Stands(motion) && -motion.y() <= q.fall && position == q.position &&
           stepOffset == q.stepOffset && slopeLimit == q.slopeLimit && c.object().layer == q.layer &&
           Physics::matrixVersion() == q.matrixVersion;
}

void PhysicsWorld::NoteStanding(ColliderState& c, const Vector3& position, const btVector3& motion,
                                float stepOffset, float slopeLimit, CollisionFlags flags) {
    const btBroadphaseProxy* proxy = c.standalone ? c.standalone->getBroadphaseHandle() : nullptr;
    if (!proxy || !CharacterMotor::Stands(motion)) return ForgetStanding(c);
    StandingQuery& q = c.standing;
    q.fall = -motion.y();
    const btScalar margin = CharacterMotor::StandingReach(stepOffset, 0);
    q.lo = proxy->m_aabbMin - btVector3(margin, CharacterMotor::StandingReach(stepOffset, q.fall), margin);
    q.hi = proxy->m_aabbMax + btVector3(margin, margin, margin);
    q.position = position;
    q.stepOffset = stepOffset;
    q.slopeLimit = slopeLimit;
    q.layer = c.object().layer;
    q.matrixVersion = Physics::matrixVersion();
    q.flags = flags;
    if (!q.valid) standing_.push_back(&c);
    q.valid = true;
}

void PhysicsWorld::ForgetStanding(ColliderState& c) {
    if (!c.standing.valid) return;
    c.standing.valid = false;
    std::erase(standing_, &c);
}

// A sleeping body is not woken by Bullet when a static collider comes, goes or moves beside it: the bodies
// whose bounds touch the collider's (where it was or where it is now) are woken here, so they fall, are
// pushed out or report the new contact.
void PhysicsWorld::WakeBodiesAround(const btCollisionObject& object) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (other->getUserIndex() == kBodyObject && !other->isStaticOrKinematicObject() &&
                !other->isActive())
                other->activate(true);
            return true;
        }
    } waker;
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (proxy) broadphase_->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, waker);
}

void PhysicsWorld::UpdatePartPose(ColliderState& c) {
    RigidbodyState& body = *c.part;
    const btTransform local = body.body->getWorldTransform().inverseTimes(c.FrameOf(c.builtPose) * c.offset);
    if (SamePose(local, body.compound.getChildTransform(c.childIndex))) return;
    if (body.inWorld) Disturb(*body.body);
    body.compound.updateChildTransform(c.childIndex, local, true);
    Moved(body);
    if (body.inWorld) dynamics_->updateSingleAabb(body.body.get());
    if (body.inWorld) Disturb(*body.body);
}

RigidbodyState* PhysicsWorld::FindBody(const Collider& collider) const {
    if (bodyByObject_.empty()) return nullptr;
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        auto it = bodyByObject_.find(&t->gameObject());
        if (it != bodyByObject_.end()) return it->second;
    }
    return nullptr;
}

ColliderState* PhysicsWorld::Resolve(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() == kColliderObject)
        return static_cast<ColliderState*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject) return nullptr;
    const auto* body = static_cast<const RigidbodyState*>(object->getUserPointer());
    if (body->parts.empty()) return nullptr;
    if (childIndex < 0 || childIndex >= static_cast<int>(body->parts.size())) return body->parts.front();
    return body->parts[static_cast<std::size_t>(childIndex)];
}

// ---- synchronisation ----

void PhysicsWorld::Moved(ColliderState& c) {
    c.movedAt = gathers_;
    if (c.listedFor != gathers_ + 1) {
        c.listedFor = gathers_ + 1;
        movedColliders_.push_back(&c);
    }
    if (c.part) Moved(*c.part);
}

void PhysicsWorld::Moved(RigidbodyState& b) {
    b.movedAt = gathers_;
    if (b.listedFor == gathers_ + 1) return;
    b.listedFor = gathers_ + 1;
    movedBodies_.push_back(&b);
}

void PhysicsWorld::Sync() {
    dynamics_->setGravity(ToBt(Physics::gravity));
    // With no transform written anywhere since the last sync, no pose needs a look.
    const std::uint64_t now = Transform::lastChange();
    const bool written = now != syncedChange_;
    syncedChange_ = now;
    bool reordered = false;
    for (auto& b : bodies_) {
        const int depth = b->depth;
        SyncBody(*b, false, written);
        reordered = reordered || depth != b->depth;
    }
    if (reordered)
        std::stable_sort(bodies_.begin(), bodies_.end(),
                         [](const auto& a, const auto& b) { return a->depth < b->depth; });
    NoteMaterialChanges();
    // The character controller's volume is plain fields (code reads them as values): the few controllers are
    // looked at every time.
    for (ColliderState* c : controllers_) Changed(*c);
    // A new or departed body may be the nearest one of any collider; otherwise only what changed is read.
    if (std::exchange(bodiesChanged_, false)) {
        for (auto& c : colliders_)
            if (c) SyncCollider(*c, true, true);
    } else {
        for (ColliderState* c : changed_) SyncCollider(*c, false, written);
    }
    for (ColliderState* c : changed_) c->changed = false;
    changed_.clear();
    for (auto& b : bodies_)
        if (b->dirty) Rebuild(*b);
}

void PhysicsWorld::Changed(ColliderState& c) {
    if (c.changed) return;
    c.changed = true;
    changed_.push_back(&c);
}

void PhysicsWorld::SyncBody(RigidbodyState& b, bool always, bool anyWritten) {
    Rigidbody& rb = b.owner;
    if (rb.isKinematic != b.builtKinematic || rb.mass != b.builtMass || rb.drag != b.builtDrag ||
        rb.angularDrag != b.builtAngularDrag)
        b.dirty = true;
    if (always || (anyWritten && rb.transform().ChangedSince(b.poseReadAt))) SyncBodyPose(b);
    SyncBodyMotion(b);
}

void PhysicsWorld::SyncBodyPose(RigidbodyState& b) {
    const Transform& transform = b.owner.transform();
    b.depth = DepthOf(transform);
    b.poseReadAt = Transform::lastChange();
    const glm::mat4 m = transform.localToWorldMatrix();
    if (m != b.builtMatrix) {  // a kinematic body following its transform, or a dynamic one teleported
        const Pose p = Pose::FromMatrix(m);
        const btTransform t = ToBt(p.position, p.rotation);
        if (b.inWorld && !b.dynamic()) Disturb(*b.body);  // a door closing on a standing player
        b.body->setWorldTransform(t);
        if (b.dynamic()) {
            b.body->setInterpolationWorldTransform(t);
            b.body->activate(true);
        }
        if (b.inWorld) dynamics_->updateSingleAabb(b.body.get());
        if (b.inWorld && !b.dynamic()) Disturb(*b.body);
        b.builtMatrix = m;
        Moved(b);
    }
}

void PhysicsWorld::SyncBodyMotion(RigidbodyState& b) {
    Rigidbody& rb = b.owner;
    const Vector3 gravity = rb.useGravity ? Physics::gravity : Vectors::zero;
    if (gravity != b.builtGravity) {
        b.body->setGravity(ToBt(gravity));
        b.builtGravity = gravity;
        b.body->activate(true);
    }
    if (!b.dynamic()) {
        rb.velocity = rb.angularVelocity = Vectors::zero;
    } else if (rb.velocity != b.builtVelocity || rb.angularVelocity != b.builtAngularVelocity) {
        b.body->setLinearVelocity(ToBt(rb.velocity));
        b.body->setAngularVelocity(ToBt(rb.angularVelocity));
        b.body->activate(true);
    }
    b.builtVelocity = rb.velocity;
    b.builtAngularVelocity = rb.angularVelocity;
}

void PhysicsWorld::SyncCollider(ColliderState& c, bool always, bool anyWritten) {
    Collider& collider = c.owner;
    const bool written = always || (anyWritten && collider.transform().ChangedSince(c.poseReadAt));
    if (written) {
        RigidbodyState* body = FindBody(collider);
        if (body != c.attached) {
            Moved(c);  // it may make trigger contacts now, or no longer
            followersStale_ = true;
        }
        c.attached = body;
    }
    if (collider.gameObject().layer != c.builtLayer) {
        c.builtLayer = collider.gameObject().layer;
        Moved(c);
        if (!c.builtTrigger) Disturb(c);
    }
    RigidbodyState* part = !collider.isTrigger && !c.isController ? c.attached : nullptr;
    const bool moved = written && ReadPose(c);
    const bool reshaped = c.ShapeChanged(c.builtPose.scale);
    if (reshaped || part != c.part || !c.inWorld || collider.isTrigger != c.builtTrigger) {
        RigidbodyState* oldBody = c.part;
        Unplace(c);
        if (oldBody && oldBody != part) oldBody->dirty = true;
        if (reshaped) c.BuildShape(c.builtPose.scale);
        Place(c, part);
    } else if (c.part) {
        if (moved) UpdatePartPose(c);
    } else if (moved) {
        MoveStandalone(c, c.FrameOf(c.builtPose) * c.offset);
    }
    SyncMaterial(c);
}

void PhysicsWorld::SyncMaterial(ColliderState& c) {
    static const PhysicMaterial kDefault;
    const std::shared_ptr<PhysicMaterial>& shared = c.owner.sharedMaterial;
    UseMaterial(c, shared);
    const PhysicMaterial& m = shared ? *shared : kDefault;
    if (m.dynamicFriction == c.builtFriction && m.bounciness == c.builtBounciness) return;
    // A body has one material for all its parts: its first part's.
    btCollisionObject* target = c.standalone        ? c.standalone.get()
                                : c.childIndex == 0 ? c.part->body.get()
                                                    : nullptr;
    if (!target) return;
    target->setFriction(m.dynamicFriction);
    target->setRestitution(m.bounciness);
    c.builtFriction = m.dynamicFriction;
    c.builtBounciness = m.bounciness;
}

// The materials in use, with the values last applied: one whose values changed sends every collider that uses
// it to the next synchronisation, without a look at any other collider.
void PhysicsWorld::UseMaterial(ColliderState& c, const std::shared_ptr<PhysicMaterial>& material) {
    if (c.builtMaterial == material) return;
    auto use = [this](const PhysicMaterial* m) {
        return std::find_if(materials_.begin(), materials_.end(),
                            [m](const MaterialUse& u) { return u.material.get() == m; });
    };
    if (c.builtMaterial) {
        auto old = use(c.builtMaterial.get());
        if (old != materials_.end() && --old->users == 0) materials_.erase(old);
    }
    c.builtMaterial = material;
    if (!material) return;
    auto found = use(material.get());
    if (found == materials_.end())
        materials_.push_back({material, material->dynamicFriction, material->bounciness, 1});
    else
        ++found->users;
}

void PhysicsWorld::NoteMaterialChanges() {
    for (MaterialUse& u : materials_) {
        if (u.material->dynamicFriction == u.friction && u.material->bounciness == u.bounciness) continue;
        u.friction = u.material->dynamicFriction;
        u.bounciness = u.material->bounciness;
        for (auto& c : colliders_)
            if (c && c->builtMaterial == u.material) Changed(*c);
    }
}

void PhysicsWorld::Rebuild(RigidbodyState& b) {
    Rigidbody& rb = b.owner;
    const bool modeChanged = !b.inWorld || rb.isKinematic != b.builtKinematic;
    if (b.inWorld) Disturb(*b.body);
    RemoveFromWorld(b);
    Moved(b);
    b.Configure();
    if (modeChanged) b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    if (b.dynamic()) {
        b.body->setLinearVelocity(ToBt(rb.velocity));
        b.body->setAngularVelocity(ToBt(rb.angularVelocity));
    } else {
        rb.velocity = rb.angularVelocity = Vectors::zero;
        b.body->setLinearVelocity(btVector3(0, 0, 0));
        b.body->setAngularVelocity(btVector3(0, 0, 0));
    }
    b.builtVelocity = rb.velocity;
    b.builtAngularVelocity = rb.angularVelocity;
    const int group = b.dynamic() ? kDynamicGroup : kKinematicGroup;
    const int mask = b.parts.empty() ? 0 : b.dynamic() ? kDynamicMask : kDynamicGroup;
    dynamics_->addRigidBody(b.body.get(), group, mask);
    if (b.dynamic()) {
        b.body->forceActivationState(ACTIVE_TAG);
        b.body->activate(true);
    } else {
        b.body->forceActivationState(DISABLE_DEACTIVATION);
    }
    b.inWorld = true;
    Disturb(*b.body);
    followersStale_ = true;
    if (!b.parts.empty()) {  // its material goes to the body again
        b.parts.front()->builtFriction = -1;
        Changed(*b.parts.front());
    }
}

void PhysicsWorld::RemoveFromWorld(RigidbodyState& b) {
    if (!b.inWorld) return;
    dynamics_->removeRigidBody(b.body.get());
    b.inWorld = false;
}

// ---- the step ----

void PhysicsWorld::Step(float dt, std::vector<ContactEvent>& events) {
    Sync();
    for (auto& b : bodies_) {
        b->velocityBeforeStep = b->velocityNow();
        b->activeBeforeStep = b->body->isActive();
    }
    dynamics_->stepSimulation(dt, 0, dt);
    WriteBack();
    FollowBodies();
    GatherContacts();
    contacts_.Finish(events);
}

void PhysicsWorld::WriteBack() {
    for (auto& b : bodies_) {
        if (!b->inWorld || !b->dynamic()) continue;
        if (b->activeBeforeStep) Moved(*b);  // its last move may have put it to sleep
        if (!b->body->isActive()) continue;
        Moved(*b);
        Rigidbody& rb = b->owner;
        const btTransform& t = b->body->getWorldTransform();
        rb.transform().SetPositionAndRotation(FromBt(t.getOrigin()), FromBt(t.getRotation()));
        b->poseReadAt = Transform::lastChange();
        b->builtMatrix = rb.transform().localToWorldMatrix();
        rb.velocity = b->builtVelocity = FromBt(b->body->getLinearVelocity());
        rb.angularVelocity = b->builtAngularVelocity = FromBt(b->body->getAngularVelocity());
    }
}

// Triggers and other standalone colliders under a dynamic body follow it before contacts are gathered.
void PhysicsWorld::FollowBodies() {
    if (std::exchange(followersStale_, false)) {
        followers_.clear();
        for (auto& c : colliders_)
            if (c && c->standalone && c->attached && c->attached->dynamic()) followers_.push_back(c.get());
    }
    for (ColliderState* c : followers_) FollowTransform(*c);
}

void PhysicsWorld::FollowTransform(ColliderState& c) {
    if (!c.standalone || !c.owner.transform().ChangedSince(c.poseReadAt)) return;
    if (ReadPose(c)) MoveStandalone(c, c.FrameOf(c.builtPose) * c.offset);
}

bool PhysicsWorld::ReadPose(ColliderState& c) {
    c.poseReadAt = Transform::lastChange();
    const glm::mat4 m = c.owner.transform().localToWorldMatrix();
    if (m == c.builtMatrix) return false;
    c.builtMatrix = m;
    c.builtPose = Pose::FromMatrix(m);
    return true;
}

void PhysicsWorld::GatherContacts() {
    const std::uint64_t lastGather = gathers_++;
    const bool settled = departures_ == gatheredDepartures_ && Physics::matrixVersion() == gatheredMatrix_;
    if (settled) ListMovedObjects();
    for (ColliderState* c : triggers_) {
        if (!c->owner.isTrigger) continue;
        if (KeepsAnswers(*c, lastGather, settled))
            GatherStillOverlaps(*c, lastGather);
        else
            GatherOverlaps(*c, lastGather);
    }
    movedColliders_.clear();
    movedBodies_.clear();
    gatheredDepartures_ = departures_;
    gatheredMatrix_ = Physics::matrixVersion();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& point = m->getContactPoint(p);
            ColliderState* a = Resolve(m->getBody0(), point.m_index0);
            ColliderState* b = Resolve(m->getBody1(), point.m_index1);
            if (!a || !b || a->owner.isTrigger || b->owner.isTrigger) continue;
            const bool dynamicPair = (a->part && a->part->dynamic()) || (b->part && b->part->dynamic());
            if (!dynamicPair) continue;
            const ContactPoint onA{FromBt(point.getPositionWorldOnB()), FromBt(point.m_normalWorldOnB),
                                   point.getDistance()};
            contacts_.AddContact(*a, *b, onA, point.getDistance());
        }
    }
}

void PhysicsWorld::GatherOverlaps(ColliderState& trigger, std::uint64_t lastGather) {
    overlapScratch_.clear();
    trigger.overlaps.Begin(gathers_);
    OverlapCallback callback(trigger, lastGather, overlapScratch_);
    dynamics_->contactTest(trigger.standalone.get(), callback);
    for (ColliderState* other : overlapScratch_)
        if (MayTrigger(trigger, *other)) contacts_.AddOverlap(trigger, *other);
}

// What moved, with its box. With many triggers, also for each trigger whose box a moved object may touch the
// object's place in that list, from one look in the broadphase per moved object, so that a still trigger
// tests only what moved near it: many triggers beside many movers would otherwise cost their product. A few
// triggers go through the boxes themselves, which is cheaper than the looks.
void PhysicsWorld::ListMovedObjects() {
    movedObjects_.clear();
    movedBoxes_.clear();
    for (ColliderState* c : movedColliders_)
        if (c->standalone) movedObjects_.push_back(c->standalone.get());
    for (RigidbodyState* b : movedBodies_)
        if (b->inWorld) movedObjects_.push_back(b->body.get());
    for (btCollisionObject* other : movedObjects_) {
        Box& box = movedBoxes_.emplace_back();
        other->getCollisionShape()->getAabb(other->getWorldTransform(), box.lo, box.hi);
    }
    movedNearKnown_ = triggers_.size() > kTriggersLookedUp;
    if (!movedNearKnown_) return;
    struct NearTriggers : btBroadphaseAabbCallback {
        std::uint64_t gather = 0;
        std::uint32_t moved = 0;
        bool process(const btBroadphaseProxy* proxy) override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (object->getUserIndex() != kColliderObject) return true;
            auto* c = static_cast<ColliderState*>(object->getUserPointer());
            if (!c->builtTrigger || c->standalone.get() != object) return true;
            if (c->movedNearAt != gather) {
                c->movedNear.clear();
                c->movedNearAt = gather;
            }
            c->movedNear.push_back(moved);
            return true;
        }
    } near;
    near.gather = gathers_;
    for (const Box& box : movedBoxes_) {
        broadphase_->aabbTest(box.lo, box.hi, near);
        ++near.moved;
    }
}

bool PhysicsWorld::KeepsAnswers(const ColliderState& trigger, std::uint64_t lastGather,
                                bool worldSettled) const {
    return worldSettled && trigger.movedAt < lastGather && trigger.overlaps.Remembers(lastGather);
}

// The same answers as GatherOverlaps gives, without asking the broadphase: what did not move overlaps as it
// did, and what moved is tested if it now touches the trigger's box (anything the trigger is inside does).
void PhysicsWorld::GatherStillOverlaps(ColliderState& trigger, std::uint64_t lastGather) {
    overlapScratch_.clear();
    trigger.overlaps.Begin(gathers_);
    OverlapCallback callback(trigger, lastGather, overlapScratch_);
    for (const btCollisionObject* tested : trigger.overlaps.previouslyTested()) callback.KeepAnswer(*tested);
    btCollisionObject& self = *trigger.standalone;
    // Its broadphase box: its bounds and Bullet's contact margin, as of its last move. A little wider than
    // the shape, which costs only a narrow phase that finds nothing.
    const btVector3& lo = self.getBroadphaseHandle()->m_aabbMin;
    const btVector3& hi = self.getBroadphaseHandle()->m_aabbMax;
    auto test = [&](std::size_t i) {
        const Box& box = movedBoxes_[i];
        if (!TestAabbAgainstAabb2(lo, hi, box.lo, box.hi) || !callback.Consider(*movedObjects_[i])) return;
        dynamics_->contactPairTest(&self, movedObjects_[i], callback);
    };
    if (!movedNearKnown_) {
        for (std::size_t i = 0; i < movedObjects_.size(); ++i) test(i);
    } else if (trigger.movedNearAt == gathers_) {
        for (std::uint32_t i : trigger.movedNear) test(i);
    }
    for (ColliderState* other : overlapScratch_)
        if (MayTrigger(trigger, *other)) contacts_.AddOverlap(trigger, *other);
}

bool PhysicsWorld::MayTrigger(const ColliderState& a, const ColliderState& b) const {
    if (&a == &b || &a.object() == &b.object()) return false;
    if (a.attached && a.attached == b.attached) return false;  // parts of one body do not trigger each other
    if (!a.IsMoving() && !b.IsMoving()) return false;
    return Physics::LayersCollide(a.object().layer, b.object().layer);
}

// ---- queries ----

void PhysicsWorld::Raycast(const btVector3& from, const btVector3& to, std::uint32_t mask, bool hitTriggers,
                           RayResult& best) const {
    RayCallback callback(from, mask, hitTriggers);
    callback.m_closestHitFraction = best.fraction;
    dynamics_->rayTest(from, to, callback);
    if (!callback.hit) return;
    best.collider = callback.hit;
    best.fraction = callback.m_closestHitFraction;
    best.normal = callback.normal;
}

}  // namespace engine::detail
