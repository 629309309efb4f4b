/*
 * Keeps a compound shape, the list of its parts and a Bullet body in step for one Rigidbody.
 * AddPart and RemovePart change the shape and set dirty; Configure then rebuilds mode, mass and
 * damping from the owner and clears it.
 */
#include "engine/physics/detail/RigidbodyState.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ColliderState.h"

namespace engine::detail {
namespace {

// Bullet treats zero mass as immovable, so a dynamic body gets at least this much.
constexpr float kMinMass = 1e-4f;

// Damping per second as Bullet wants it: the share of speed lost in one second.
btScalar DampingOf(float drag) {
    // A drag of 1 gives 1 - e^-1, about 0.63; negative, infinite or NaN drag gives no damping.
    return std::isfinite(drag) && drag > 0 ? 1 - std::exp(-drag) : 0;
}

}  // namespace

RigidbodyState::RigidbodyState(Rigidbody& o, PhysicsWorld& w) : owner(o), world(w), compound(true, 4) {
    // Mass 1 and the empty shape are placeholders until Configure runs.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &empty, btVector3(1, 1, 1));
    body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(this);
    body->setUserIndex(kBodyObject);
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
}

RigidbodyState::~RigidbodyState() = default;

void RigidbodyState::AddPart(ColliderState& c, const btTransform& local) {
    c.part = this;
    c.childIndex = static_cast<int>(parts.size());
    parts.push_back(&c);
    compound.addChildShape(local, c.shape.get());
    dirty = true;
}

void RigidbodyState::RemovePart(ColliderState& c) {
    // Taken before the reset below, since childIndex is the slot in both the compound and parts.
    const int index = c.childIndex;
    if (c.part != this || index < 0 || index >= static_cast<int>(parts.size())) return;
    compound.removeChildShapeByIndex(index);
    // Removing slot 1 of A, B, C, D moves D there and sets its childIndex to 1; removing the last
    // slot moves nothing.
    parts[index] = parts.back();
    parts.pop_back();
    if (index < static_cast<int>(parts.size())) parts[index]->childIndex = index;
    c.part = nullptr;
    c.childIndex = -1;
    dirty = true;
}

void RigidbodyState::Configure() {
    builtKinematic = owner.isKinematic;
    builtMass = owner.mass;
    builtDrag = owner.drag;
    builtAngularDrag = owner.angularDrag;
    body->setCollisionShape(currentShape());
    if (builtKinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setMassProps(0, btVector3(0, 0, 0));
    } else {
        body->setCollisionFlags(body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        const btScalar mass = std::isfinite(owner.mass) ? std::max(owner.mass, kMinMass) : 1;
        btVector3 inertia(mass, mass, mass);
        if (!parts.empty()) {
            // The inertia is computed from the compound's local box, so the box must be refreshed
            // first.
            compound.recalculateLocalAabb();
            compound.calculateLocalInertia(mass, inertia);
        }
        body->setMassProps(mass, inertia);
    }
    body->updateInertiaTensor();
    body->setDamping(DampingOf(owner.drag), DampingOf(owner.angularDrag));
    dirty = false;
}

Vector3 RigidbodyState::velocityNow() const {
    // Follows the mode of the last Configure, not the owner's present isKinematic.
    return dynamic() ? FromBt(body->getLinearVelocity()) : Vectors::zero;
}

}  // namespace engine::detail
