#include "app/StandInFront.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"

namespace app {
namespace {

using engine::Vector3;

// The top of what is aimed at lies this far below its colliders' top.
constexpr float kTopInset = 0.02f;
// The floor under a place is looked for from this far above what is aimed at: the floor of its own storey,
// not the one above it.
constexpr float kFloorProbeAbove = 0.25f;
// The capsule keeps this far from a body that the next frame would push.
constexpr float kBodyClearance = 0.03f;
// How far short of the look-at ray's end what is aimed at must be found.
constexpr float kReachMargin = 0.05f;
// What the capsule only brushes (a wall a few millimetres into it) does not move the player.
constexpr float kCapsuleSlack = 0.98f;

// The box round the object's own colliders (a drawer's front, not what lies in the drawer); an object with
// none of its own (a baby's root) is seen by its children's; false when it has none at all.
bool ColliderBounds(engine::GameObject& target, engine::Bounds& bounds) {
    std::vector<engine::Collider*> colliders = target.GetComponents<engine::Collider>();
    if (colliders.empty()) colliders = target.GetComponentsInChildren<engine::Collider>(true);
    if (colliders.empty()) return false;
    Vector3 lo = colliders.front()->bounds().min(), hi = colliders.front()->bounds().max();
    for (const auto* c : colliders) {
        lo = glm::min(lo, c->bounds().min());
        hi = glm::max(hi, c->bounds().max());
    }
    bounds = engine::Bounds::FromMinMax(lo, hi);
    return true;
}

// Where to look: the middle of the object's colliders, then the middle of their top (what lies flat on a
// floor is seen from above, and the look-at ray ends before it reaches a flat thing's middle); an object
// without colliders at its position.
std::vector<Vector3> AimPoints(engine::GameObject& target) {
    engine::Bounds bounds;
    if (!ColliderBounds(target, bounds)) return {target.transform().position()};
    const Vector3 top(bounds.center.x, bounds.max().y - kTopInset, bounds.center.z);
    if (top.y - bounds.center.y < kTopInset) return {bounds.center};
    return {bounds.center, top};
}

bool IsPartOf(const engine::GameObject* hit, const engine::GameObject& target) {
    return hit && (hit == &target || hit->transform().IsChildOf(target.transform()) ||
                   target.transform().IsChildOf(hit->transform()));
}

// A ray cast that sees only solid colliders, whatever the global trigger setting says.
bool SolidRaycast(const Vector3& origin, const Vector3& direction, float distance, engine::RaycastHit& hit,
                  engine::LayerMask layers = engine::LayerMask::Everything()) {
    const bool hitTriggers = engine::Physics::queriesHitTriggers;
    engine::Physics::queriesHitTriggers = false;
    const bool found = engine::Physics::Raycast(origin, direction, distance, layers, hit);
    engine::Physics::queriesHitTriggers = hitTriggers;
    return found;
}

// The player's body as the clearance check sees it: the capsule, the layers that can push it, and its own
// object, whose colliders are no obstacle.
struct Body {
    const engine::Transform* self = nullptr;
    float radius = 0.3f;
    float height = 1.8f;
    float footOffset = 0;  // from the feet up to the object's origin
    float stepOffset = 0.3f;
    engine::LayerMask solid = engine::LayerMask::Everything();
};

Body BodyOf(const game::PlayerController& player) {
    Body body;
    body.self = &player.transform();
    const int layer = player.gameObject().layer;
    body.solid = engine::LayerMask(0);
    for (int l = 0; l < engine::LayerMask::kLayerCount; ++l)
        if (engine::Physics::LayersCollide(layer, l)) body.solid.bits |= engine::LayerMask::Bit(l);
    if (const auto* controller = player.GetComponent<engine::CharacterController>()) {
        body.radius = controller->radius;
        body.height = controller->height;
        body.footOffset = controller->height * 0.5f - controller->center.y;
        body.stepOffset = controller->stepOffset;
    }
    return body;
}

// The solid colliders on the layers that meet the player's that a capsule of `radius`, as tall as the
// player's, standing on `feet` overlaps, into `found`.
void OverlapStanding(const Vector3& feet, const Body& body, float radius,
                     std::vector<engine::Collider*>& found) {
    const Vector3 bottom = feet + Vector3(0, radius, 0);
    const Vector3 top = feet + Vector3(0, std::max(body.height - radius, radius), 0);
    engine::Physics::OverlapCapsule(bottom, top, radius, body.solid, found,
                                    engine::QueryTriggerInteraction::Ignore);
}

// Whether the capsule standing on `feet` is free of anything solid that rises above the step the controller
// climbs, so that the next move does not push the player out; the player's own colliders are no obstacle,
// nor is a step it stands by (the stairs' next one).
bool CapsuleClear(const Vector3& feet, const Body& body, std::vector<engine::Collider*>& found) {
    OverlapStanding(feet, body, body.radius * kCapsuleSlack, found);
    for (const engine::Collider* c : found)
        if (!c->transform().IsChildOf(*body.self) && c->bounds().max().y > feet.y + body.stepOffset)
            return false;
    return true;
}

// Whether the capsule standing on `feet` keeps clear of every dynamic body on a layer that meets the
// player's, however low it lies (a dropped baby, an item on the floor): the controller would step over it,
// but the next frame's physics would push it away.
bool ClearOfBodies(const Vector3& feet, const Body& body, std::vector<engine::Collider*>& found) {
    OverlapStanding(feet, body, body.radius + kBodyClearance, found);
    for (const engine::Collider* c : found)
        if (const engine::Rigidbody* rigid = c->attachedRigidbody(); rigid && !rigid->isKinematic)
            return false;
    return true;
}

// The floor under a point: the first solid surface below it that does not move (what lies on a floor is not
// one).
bool FloorBelow(Vector3 point, float& floorY) {
    constexpr float kProbeLength = 6.0f;
    float left = kProbeLength;
    engine::RaycastHit hit;
    for (int passes = 0; passes < 4 && left > 0; ++passes) {
        if (!SolidRaycast(point, Vector3(0, -1, 0), left, hit)) return false;
        const engine::Rigidbody* body = hit.rigidbody.get();
        if (!body || body->isKinematic) {
            floorY = hit.point.y;
            return true;
        }
        const float past = point.y - hit.point.y + 0.01f;
        point.y -= past;
        left -= past;
    }
    return false;
}

// Nothing but the target between the object and the body's place, at chest height.
bool PathClear(const Vector3& aim, const Vector3& spot, float chestY, float radius,
               const engine::GameObject& target) {
    const Vector3 origin(aim.x, chestY, aim.z);
    const Vector3 toSpot(spot.x - aim.x, 0, spot.z - aim.z);
    engine::RaycastHit hit;
    return !SolidRaycast(origin, toSpot, glm::length(toSpot) + radius, hit) ||
           IsPartOf(hit.gameObject(), target);
}

struct Pose {
    Vector3 position;
    engine::Quaternion rotation;
    engine::Quaternion cameraRotation;
    float pitch;
};

// Whether a player can look `pitchDown` degrees down (up when negative): the look clamp counts upward pitch
// and keeps it within `clampXaxis`; a player without a range set is not held to one.
bool WithinLookRange(const game::PlayerController& player, float pitchDown) {
    const engine::Vector2 range = player.clampXaxis;
    if (!(range.x < range.y)) return true;
    return -pitchDown >= range.x - 1e-3f && -pitchDown <= range.y + 1e-3f;
}

// Puts the body at `spot` (on a floor at the wanted height), turns it and its camera to `aim`, and says
// whether the interaction ray now finds `target`.
bool TryStandAt(game::PlayerController& player, game::InteractionManager& looker, engine::Transform& camera,
                engine::GameObject& target, const Vector3& spot, const Vector3& aim, float wantedFloorY,
                float tolerance, const Body& shape, std::vector<engine::Collider*>& found) {
    auto& body = player.transform();
    float floorY = 0;
    if (!FloorBelow(spot + Vector3(0, kFloorProbeAbove, 0), floorY) ||
        std::abs(floorY - wantedFloorY) > tolerance)
        return false;
    if (!PathClear(aim, spot, floorY + 1.0f, shape.radius, target)) return false;
    const Vector3 feet(spot.x, floorY, spot.z);
    if (!CapsuleClear(feet, shape, found) || !ClearOfBodies(feet, shape, found)) return false;
    const Vector3 eye = feet + Vector3(0, shape.footOffset, 0) + (camera.position() - body.position());
    const Vector3 toAim = aim - eye;
    const float pitchDown = glm::degrees(std::atan2(-toAim.y, glm::length(Vector3(toAim.x, 0, toAim.z))));
    if (!WithinLookRange(player, pitchDown)) return false;
    body.SetPosition({spot.x, floorY + shape.footOffset, spot.z});
    body.SetRotation(engine::LookRotation(Vector3(aim.x - spot.x, 0, aim.z - spot.z)));
    camera.SetLocalEulerAngles({pitchDown, 0, 0});
    player.pitchAccumulator = -pitchDown;  // the look clamp counts upward pitch
    engine::Physics::SyncTransforms();
    // Short of the ray's end by a margin: a thing still settling would slip out of a reach at the very end.
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(looker.transform().position(), looker.transform().forward(),
                                  looker.rayDistance - kReachMargin, looker.interactLayers, hit))
        return false;
    const engine::GameObject* seen = hit.rigidbody ? &hit.rigidbody->gameObject() : hit.gameObject();
    return IsPartOf(seen, target);
}

}  // namespace

engine::Result<std::string> StandInFront(engine::GameObject& target) {
    auto* player = game::PlayerController::instance.get();
    auto* looker = game::InteractionManager::instance.get();
    if (!player || !looker) return engine::Fail("there is no player in this scene");
    engine::Transform& camera = player->cameraTransform ? *player->cameraTransform : looker->transform();
    auto& body = player->transform();
    const Pose before{body.position(), body.rotation(), camera.localRotation(), player->pitchAccumulator};
    const std::vector<Vector3> aims = AimPoints(target);
    const Body shape = BodyOf(*player);
    std::vector<engine::Collider*> found;
    float currentFloor = before.position.y;
    FloorBelow(before.position, currentFloor);
    // The middle of the object, then its top; the storey the player is on first, then any floor below the
    // object; from the side the player comes from, then round the object; near, then a little further, and
    // nearest last (to see down onto what lies on a floor).
    for (const Vector3& aim : aims) {
        Vector3 approach(before.position.x - aim.x, 0, before.position.z - aim.z);
        approach = glm::length(approach) < 1e-3f ? Vector3(0, 0, -1) : glm::normalize(approach);
        const std::array<std::pair<float, float>, 2> floors{{{currentFloor, 0.35f}, {aim.y - 3.0f, 3.0f}}};
        for (const auto& [floorY, tolerance] : floors)
            for (float distance : {0.8f, 1.05f, 0.6f, 0.5f})
                for (int step = 0; step < 16; ++step) {
                    const float angle =
                        (step % 2 ? 1.0f : -1.0f) * 22.5f * static_cast<float>((step + 1) / 2);
                    const Vector3 spot =
                        aim + (engine::AngleAxis(angle, Vector3(0, 1, 0)) * approach) * distance;
                    if (!TryStandAt(*player, *looker, camera, target, spot, aim, floorY, tolerance, shape,
                                    found))
                        continue;
                    const Vector3 p = body.position();
                    char where[64];
                    std::snprintf(where, sizeof where, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
                    return std::string(where);
                }
    }
    body.SetPosition(before.position);
    body.SetRotation(before.rotation);
    camera.SetLocalRotation(before.cameraRotation);
    player->pitchAccumulator = before.pitch;
    engine::Physics::SyncTransforms();
    return engine::Fail("no place in front of " + target.path() + " from which the player sees it");
}

}  // namespace app
