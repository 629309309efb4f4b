/*
 * Brings a collider into its scene's physics world on enable, takes it out again on disable or
 * destruction, and answers where it is. The link to the world is state_, null while the collider
 * is in none. Field changes only mark that state as changed, while bounds() and
 * attachedRigidbody() work straight from the transforms.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {
namespace {

void Grow(Vector3& lo, Vector3& hi, const Vector3& p, float r) {
    lo = glm::min(lo, p - Vector3(r));
    hi = glm::max(hi, p + Vector3(r));
}

}  // namespace

Collider::~Collider() {
    if (state_) Leave();
}

void Collider::OnEnable() {
    Engine::Current().System<PhysicsSystem>().Register(*this);
}
void Collider::OnDisable() {
    Leave();
}
void Collider::OnDestroy() {
    Leave();
}

// The system may be gone by now, as when a collider outlives the engine, and then there is nothing
// to leave.
void Collider::Leave() {
    if (auto* system = PhysicsSystem::Find()) system->Unregister(*this);
}

void Collider::FieldChanged() {
    if (state_) state_->world.Changed(*state_);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        Rigidbody* body = t->gameObject().GetComponent<Rigidbody>();
        // A disabled body is passed over and the search goes on to the parents.
        if (body && body->enabled()) return body;
    }
    return nullptr;
}

Bounds Collider::bounds() const {
    const Transform& t = transform();
    const ColliderShape local = shape();
    const bool upright = isUpright();
    const glm::mat4 m = upright ? glm::mat4(1.0f) : t.localToWorldMatrix();
    const Vector3 origin = upright ? t.position() : Vectors::zero;
    auto toWorld = [&](const Vector3& p) { return origin + Vector3(m * glm::vec4(p, 1)); };
    // Inverted limits, so the first Grow replaces both.
    Vector3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    if (local.kind == ColliderShape::Kind::Box) {
        const Vector3 half = local.size * 0.5f;
        // The low three bits of i pick the signs: i = 5 gives +x, -y, +z.
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                                 i & 4 ? half.z : -half.z);
            Grow(lo, hi, toWorld(local.center + corner), 0);
        }
        return Bounds::FromMinMax(lo, hi);
    }
    // Spheres and capsules: the scaled radius around the (scaled) end points.
    const ColliderShape scaled = local.Scaled(upright ? Vectors::one : t.lossyScale());
    Vector3 axis(0);
    if (local.kind == ColliderShape::Kind::Capsule) axis[scaled.direction] = local.capsuleHalfSegment();
    Grow(lo, hi, toWorld(local.center + axis), scaled.radius);
    Grow(lo, hi, toWorld(local.center - axis), scaled.radius);
    return Bounds::FromMinMax(lo, hi);
}

}  // namespace engine
