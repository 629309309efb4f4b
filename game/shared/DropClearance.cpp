#include "game/shared/DropClearance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/shared/Interactor.h"

namespace game {
namespace {

using engine::Vector3;

// Below this the cast needs no width of its own.
constexpr float kThinnest = 0.01f;
// A surface met at a grazing angle would ask for an endless back-off: the cast's own length caps it.
constexpr float kSteepest = 0.2f;
// A face this level is a floor or a ceiling, anything steeper a wall.
constexpr float kFloorLike = 0.7f;
// What lies at the player's feet keeps this much off the capsule and the floor.
constexpr float kClearance = 0.02f;

// The box round the thing's solid colliders that move with it (a limb that hangs loose from a held baby on a
// body of its own does not), and the layers they are on.
bool SolidBounds(const engine::GameObject& thing, engine::Bounds& bounds, engine::LayerMask& layers) {
    bool found = false;
    Vector3 lo(0), hi(0);
    const engine::Rigidbody* own = thing.GetComponent<engine::Rigidbody>();
    for (const engine::Collider* c : thing.GetComponentsInChildren<engine::Collider>()) {
        if (c->isTrigger || !c->enabled()) continue;
        const engine::Rigidbody* body = c->attachedRigidbody();
        if (body && body != own && !body->isKinematic) continue;
        const engine::Bounds b = c->bounds();
        lo = found ? glm::min(lo, b.min()) : b.min();
        hi = found ? glm::max(hi, b.max()) : b.max();
        layers.bits |= engine::LayerMask::Bit(c->gameObject().layer);
        found = true;
    }
    if (found) bounds = engine::Bounds::FromMinMax(lo, hi);
    return found;
}

// How far the box reaches from its centre towards `normal`.
float Reach(const Vector3& extents, const Vector3& normal) {
    return std::abs(normal.x) * extents.x + std::abs(normal.y) * extents.y + std::abs(normal.z) * extents.z;
}

// The player's capsule: its axis and feet.
struct Capsule {
    Vector3 feet{0};
    float radius = 0;
};

bool CapsuleOf(engine::Transform* body, Capsule& capsule) {
    if (!body) return false;
    const auto* controller = body->gameObject().GetComponent<engine::CharacterController>();
    if (!controller) return false;
    capsule.feet = body->position() + controller->center - Vector3(0, controller->height * 0.5f, 0);
    capsule.radius = controller->radius;
    return true;
}

// The sphere swept for a thing of `extents`.
float SweepRadius(const Vector3& extents) {
    return std::clamp(glm::length(extents), kThinnest, DropClearance::kMaxSweepRadius);
}

// A sweep of the thing from the eye towards a point: where its centre may go, and what stopped it.
struct Swept {
    Vector3 placed{0};
    bool blocked = false;
    Vector3 normal{0};
};

Swept Sweep(const Vector3& eye, const Vector3& target, const Vector3& extents, engine::LayerMask solid) {
    Swept swept{target};
    const Vector3 toward = target - eye;
    const float distance = glm::length(toward);
    if (distance <= kThinnest) return swept;
    const Vector3 direction = toward / distance;
    const float radius = SweepRadius(extents);
    engine::RaycastHit hit;
    if (!engine::Physics::SphereCast(eye, radius, direction, distance, solid, hit,
                                     engine::QueryTriggerInteraction::Ignore))
        return swept;
    // The sphere touches there; what the thing holds beyond the sphere backs off as well.
    const float facing = std::max(std::abs(glm::dot(direction, hit.normal)), kSteepest);
    const float backOff = std::max(Reach(extents, hit.normal) - radius, 0.0f) / facing;
    swept.placed = eye + direction * std::max(hit.distance - backOff, 0.0f);
    swept.blocked = true;
    swept.normal = hit.normal;
    return swept;
}

// Whether a thing of `extents` centred at `point` stands in the capsule's way (within it, seen from above).
bool InTheCapsule(const Capsule& capsule, const Vector3& point, const Vector3& extents) {
    const Vector3 fromAxis(point.x - capsule.feet.x, 0, point.z - capsule.feet.z);
    const float apart = glm::length(fromAxis);
    const float reach = apart > kThinnest ? Reach(extents, fromAxis / apart) : glm::length(extents);
    return apart < capsule.radius + reach;
}

// Where a thing of `extents` lies on the floor at the player's feet, clear of the capsule towards `side`
// (horizontal, unit), high enough for its sweep to pass over the floor.
Vector3 BesideTheFeet(const Capsule& capsule, const Vector3& extents, const Vector3& side) {
    const float above = std::max(SweepRadius(extents), extents.y) + kClearance;
    return capsule.feet + side * (capsule.radius + Reach(extents, side) + kClearance) + Vector3(0, above, 0);
}

// Lets `thing` go with its centre towards `target`, swept there from the player's eye.
void LetGo(engine::GameObject& thing, Interactor& by, const engine::Bounds& bounds, engine::LayerMask own,
           const Vector3& target) {
    engine::Transform* body = by.PlayerBody();
    if (body) own.bits |= engine::LayerMask::Bit(body->gameObject().layer);
    const engine::LayerMask solid(static_cast<int>(~own.bits));
    const Vector3 eye = by.View().position();
    const Vector3 extents = bounds.extents();

    Swept swept = Sweep(eye, target, extents, solid);
    Capsule capsule;
    if (CapsuleOf(body, capsule)) {
        const Vector3 lying = capsule.feet + Vector3(0, extents.y, 0);
        if (swept.blocked && InTheCapsule(capsule, swept.placed, extents)) {
            Vector3 away(swept.normal.x, 0, swept.normal.z);
            if (std::abs(swept.normal.y) > kFloorLike || glm::length(away) < kThinnest) {
                // The floor looked down at, or the ceiling looked up at, just ahead: it drops at the feet,
                // and the capsule moves it on out of its way.
                swept.placed.y = lying.y;
            } else {
                // No room between the player and the wall (door, hedge) ahead: it is let go at the
                // player's feet on this side, clear of the capsule where there is room, not over the head.
                away = glm::normalize(away);
                swept = Sweep(eye, BesideTheFeet(capsule, extents, away), extents, solid);
                if (swept.blocked && InTheCapsule(capsule, swept.placed, extents))
                    swept.placed = lying + away * kClearance;
            }
        }
        // Never below the floor the player stands on.
        swept.placed.y = std::max(swept.placed.y, lying.y);
    }
    if (swept.placed == bounds.center) return;
    engine::Transform& node = thing.transform();
    node.SetPosition(node.position() + (swept.placed - bounds.center));
}

}  // namespace

void DropClearance::KeepOnPlayersSide(engine::GameObject& thing) {
    Interactor* by = Interactor::Current();
    if (!by || by->hand().lastHandledItem() != &thing) return;
    engine::Bounds bounds{thing.transform().position(), Vector3(0)};
    engine::LayerMask own;
    SolidBounds(thing, bounds, own);
    LetGo(thing, *by, bounds, own, bounds.center);
}

bool DropClearance::PutAtPlayersFeet(engine::GameObject& thing) {
    Interactor* by = Interactor::Current();
    Capsule capsule;
    if (!by || !CapsuleOf(by->PlayerBody(), capsule)) return false;
    engine::Bounds bounds{thing.transform().position(), Vector3(0)};
    // Far from where it is swept to (below the world), it is nothing the sweep could meet: only the player's
    // layer is passed, and whatever shares the thing's own layer still stops it.
    engine::LayerMask ownLayers;
    SolidBounds(thing, bounds, ownLayers);
    const engine::LayerMask own;
    Vector3 ahead = by->PlayerBody()->forward();
    ahead.y = 0;
    ahead = glm::length(ahead) > kThinnest ? glm::normalize(ahead) : Vector3(0, 0, 1);
    LetGo(thing, *by, bounds, own, BesideTheFeet(capsule, bounds.extents(), ahead));
    return true;
}

}  // namespace game
