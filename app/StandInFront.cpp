#include "app/StandInFront.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Engine.h"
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

// Where to look: the middle of the object's colliders (its own and its children's), else its position.
Vector3 AimPoint(engine::GameObject& target) {
    const auto colliders = target.GetComponentsInChildren<engine::Collider>(true);
    if (colliders.empty()) return target.transform().position();
    Vector3 lo = colliders.front()->bounds().min(), hi = colliders.front()->bounds().max();
    for (const auto* c : colliders) {
        lo = glm::min(lo, c->bounds().min());
        hi = glm::max(hi, c->bounds().max());
    }
    return (lo + hi) * 0.5f;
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

// Whether something that can push the body lies along the ray; the body's own colliders are seen through.
bool Obstructed(Vector3 origin, const Vector3& direction, float distance, const Body& body) {
    const Vector3 unit = glm::normalize(direction);
    engine::RaycastHit hit;
    for (int passes = 0; passes < 4; ++passes) {
        if (!SolidRaycast(origin, unit, distance, hit, body.solid)) return false;
        const engine::GameObject* seen = hit.gameObject();
        if (!seen || !seen->transform().IsChildOf(*body.self)) return true;
        const float travelled = glm::length(hit.point - origin) + 1e-3f;
        origin += unit * travelled;
        distance -= travelled;
        if (distance <= 0) return false;
    }
    return true;
}

// Whether the capsule standing on `feet` is free of anything solid above the step the controller climbs, so
// that the next move does not push the player out. A ray does not see a collider from inside it, so the
// capsule is probed from both sides: down its axis and its rim, and across it from the rim to the axis and
// back, at four heights.
bool CapsuleClear(const Vector3& feet, const Body& body) {
    const float bottom = body.stepOffset, span = body.height - bottom;
    for (int side = 0; side <= 8; ++side) {
        const Vector3 rim = side == 8
                                ? Vector3(0)
                                : engine::AngleAxis(45.0f * static_cast<float>(side), Vector3(0, 1, 0)) *
                                      Vector3(0, 0, body.radius * 0.95f);
        if (Obstructed(feet + rim + Vector3(0, body.height, 0), Vector3(0, -1, 0), span, body)) return false;
        if (side == 8) break;
        for (int level = 0; level < 4; ++level) {
            const Vector3 axis =
                feet + Vector3(0, bottom + span * (static_cast<float>(level) + 0.5f) / 4.0f, 0);
            if (Obstructed(axis, rim, body.radius, body) || Obstructed(axis + rim, -rim, body.radius, body))
                return false;
        }
    }
    return true;
}

// The floor under a point: the first solid surface below it.
bool FloorBelow(const Vector3& point, float& floorY) {
    engine::RaycastHit hit;
    const bool found = SolidRaycast(point, Vector3(0, -1, 0), 6.0f, hit);
    if (found) floorY = hit.point.y;
    return found;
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

// Puts the body at `spot` (on a floor at the wanted height), turns it and its camera to `aim`, and says
// whether the interaction ray now finds `target`.
bool TryStandAt(game::PlayerController& player, game::InteractionManager& looker, engine::Transform& camera,
                engine::GameObject& target, const Vector3& spot, const Vector3& aim, float wantedFloorY,
                float tolerance) {
    auto& body = player.transform();
    float floorY = 0;
    if (!FloorBelow(spot + Vector3(0, 1.5f, 0), floorY) || std::abs(floorY - wantedFloorY) > tolerance)
        return false;
    const Body shape = BodyOf(player);
    if (!PathClear(aim, spot, floorY + 1.0f, shape.radius, target)) return false;
    if (!CapsuleClear({spot.x, floorY, spot.z}, shape)) return false;
    body.SetPosition({spot.x, floorY + shape.footOffset, spot.z});
    body.SetRotation(engine::LookRotation(Vector3(aim.x - spot.x, 0, aim.z - spot.z)));
    const Vector3 toAim = aim - camera.position();
    const float pitchDown = glm::degrees(std::atan2(-toAim.y, glm::length(Vector3(toAim.x, 0, toAim.z))));
    camera.SetLocalEulerAngles({pitchDown, 0, 0});
    player.pitchAccumulator = -pitchDown;  // the look clamp counts upward pitch
    engine::Physics::SyncTransforms();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(looker.transform().position(), looker.transform().forward(),
                                  looker.rayDistance, looker.interactLayers, hit))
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
    const Vector3 aim = AimPoint(target);
    float currentFloor = before.position.y;
    FloorBelow(before.position, currentFloor);
    Vector3 approach(before.position.x - aim.x, 0, before.position.z - aim.z);
    approach = glm::length(approach) < 1e-3f ? Vector3(0, 0, -1) : glm::normalize(approach);
    // The storey the player is on first, then any floor below the object; from the side the player comes
    // from, then round the object; near, then a little further.
    const std::array<std::pair<float, float>, 2> floors{{{currentFloor, 0.35f}, {aim.y - 3.0f, 3.0f}}};
    for (const auto& [floorY, tolerance] : floors)
        for (float distance : {0.8f, 1.05f, 0.6f})
            for (int step = 0; step < 16; ++step) {
                const float angle = (step % 2 ? 1.0f : -1.0f) * 22.5f * static_cast<float>((step + 1) / 2);
                const Vector3 spot = aim + (engine::AngleAxis(angle, Vector3(0, 1, 0)) * approach) * distance;
                if (!TryStandAt(*player, *looker, camera, target, spot, aim, floorY, tolerance)) continue;
                const Vector3 p = body.position();
                char where[64];
                std::snprintf(where, sizeof where, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
                return std::string(where);
            }
    body.SetPosition(before.position);
    body.SetRotation(before.rotation);
    camera.SetLocalRotation(before.cameraRotation);
    player->pitchAccumulator = before.pitch;
    engine::Physics::SyncTransforms();
    return engine::Fail("no place in front of " + target.path() + " from which the player sees it");
}

}  // namespace app
