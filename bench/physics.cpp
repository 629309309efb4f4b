// The cost of the game's per-frame physics queries in a house of 300 colliders: the look-at ray (1.5 units)
// through our layer and the same ray made directly on the Bullet world underneath, and one character move.
// Also the synchronisation our queries rely on (once per frame phase) and a physics step.
#include <benchmark/benchmark.h>

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/PhysicsWorld.h"

using namespace engine;

namespace {

constexpr int kColliders = 300;

// A grey-box house: a floor, a grid of rooms (walls with door gaps), furniture in every room and a few items
// lying about, 300 colliders in all, with the player standing in the middle of the first room.
class House {
public:
    static House& Get() {
        static House house;
        return house;
    }

    Engine engine;
    CharacterController* player = nullptr;
    Transform* camera = nullptr;
    Vector3 rayOrigin{0, 0, 0};
    int colliders = 0;

private:
    House() {
        Box({0, -0.5f, 0}, {40, 1, 40});
        for (int room = 0; room < 16 && colliders < kColliders; ++room) Room(room % 4, room / 4);
        for (int i = 0; colliders < kColliders - 1; ++i) Item(i);
        auto& body = GameObject::Create("Player");
        body.transform().SetPosition({1.0f, 0, 1.0f});
        player = &body.AddComponent<CharacterController>();
        player->radius = 0.3f;
        player->height = 1.8f;
        player->center = {0, 0.9f, 0};
        ++colliders;
        auto& eye = GameObject::Create("Camera", &body.transform());
        eye.transform().SetLocalPosition({0, 1.6f, 0});
        camera = &eye.transform();
        // A cup on the table in front of the eye, about a unit away.
        Box({1.0f, 1.6f, 2.0f}, {0.3f, 0.3f, 0.3f}, 8);
        rayOrigin = camera->position();
        engine.Step(2, 1.0f / 60);
    }

    void Box(const Vector3& at, const Vector3& size, int layer = 0) {
        auto& o = GameObject::Create("Box" + std::to_string(colliders++));
        o.layer = layer;
        o.transform().SetPosition(at);
        o.AddComponent<BoxCollider>(size);
    }
    // A 5 x 5 room at grid place (gx, gz): four walls, a door gap in two of them, and furniture.
    void Room(int gx, int gz) {
        const Vector3 c(gx * 5.0f + 2.5f - 10, 0, gz * 5.0f + 2.5f - 10);
        Box(c + Vector3(0, 1.25f, -2.5f), {5, 2.5f, 0.1f});
        Box(c + Vector3(-2.5f, 1.25f, 0), {0.1f, 2.5f, 5});
        Box(c + Vector3(1.5f, 1.25f, 2.5f), {2, 2.5f, 0.1f});  // door gap between these two
        Box(c + Vector3(-1.5f, 1.25f, 2.5f), {2, 2.5f, 0.1f});
        Box(c + Vector3(2.5f, 1.25f, 1.5f), {0.1f, 2.5f, 2});
        Box(c + Vector3(2.5f, 1.25f, -1.5f), {0.1f, 2.5f, 2});
        for (int i = 0; i < 12; ++i) {
            const float x = -2.0f + 0.35f * static_cast<float>(i % 12);
            Box(c + Vector3(x, 0.4f, -2.0f + 0.3f * static_cast<float>(i % 3)), {0.3f, 0.8f, 0.25f});
        }
    }
    void Item(int i) {
        auto& o = GameObject::Create("Item" + std::to_string(colliders++));
        o.transform().SetPosition({-9.0f + 0.9f * static_cast<float>(i % 20), 0.2f, 8.0f + 0.5f * (i / 20)});
        if (i % 2)
            o.AddComponent<SphereCollider>(0.1f);
        else
            o.AddComponent<CapsuleCollider>(0.05f, 0.3f, 2);
        o.AddComponent<Rigidbody>().isKinematic = true;
    }
};

// The look-at ray from the camera, which stands inside the player's capsule, to the cup a unit ahead.
void CastRays(benchmark::State& state, LayerMask mask) {
    House& h = House::Get();
    const Vector3 forward = h.camera->forward();
    RaycastHit hit;
    for (auto _ : state) {
        const bool found = Physics::Raycast(h.rayOrigin, forward, 1.5f, mask, hit);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(hit.distance);
    }
    if (!Physics::Raycast(h.rayOrigin, forward, 1.5f, mask, hit) || hit.gameObject()->layer != 8)
        state.SkipWithError("the ray missed the cup");
}

// Every layer: the same candidates as Bullet's own ray below, plus our rules (mask, triggers, the capsule the
// ray starts in) and the hit record.
void BM_RaycastOurs(benchmark::State& state) {
    CastRays(state, LayerMask::Everything());
}
BENCHMARK(BM_RaycastOurs);

// As the game casts it: only the interactable layer, so other candidates are dropped before Bullet tests
// them.
void BM_RaycastOursInteractableMask(benchmark::State& state) {
    CastRays(state, 1 << 8);
}
BENCHMARK(BM_RaycastOursInteractableMask);

void BM_RaycastBulletDirect(benchmark::State& state) {
    House& h = House::Get();
    const btCollisionWorld& world =
        Engine::Current().FindSystem<PhysicsSystem>()->FindWorld(Engine::Current().activeScene())->bullet();
    const Vector3 forward = h.camera->forward();
    const btVector3 from(h.rayOrigin.x, h.rayOrigin.y, h.rayOrigin.z);
    const btVector3 to = from + btVector3(forward.x, forward.y, forward.z) * 1.5f;
    for (auto _ : state) {
        btCollisionWorld::ClosestRayResultCallback callback(from, to);
        world.rayTest(from, to, callback);
        benchmark::DoNotOptimize(callback.m_closestHitFraction);
    }
}
BENCHMARK(BM_RaycastBulletDirect);

// One frame's walk of the player (SimpleMove at 1.5 units per second, turning back now and then).
void BM_CharacterMove(benchmark::State& state) {
    House& h = House::Get();
    int n = 0;
    for (auto _ : state) {
        const float direction = (n++ / 120) % 2 ? -1.0f : 1.0f;
        benchmark::DoNotOptimize(h.player->SimpleMove({1.5f * direction, 0, 0.5f * direction}));
    }
}
BENCHMARK(BM_CharacterMove);

// What the first query after a frame phase pays to see moved transforms (every collider's pose is checked).
void BM_SyncTransforms(benchmark::State& state) {
    House::Get();
    for (auto _ : state) Physics::SyncTransforms();
}
BENCHMARK(BM_SyncTransforms);

// One fixed physics step of the house (synchronisation, simulation, trigger and contact gathering).
void BM_PhysicsStep(benchmark::State& state) {
    House::Get();
    PhysicsSystem& system = *Engine::Current().FindSystem<PhysicsSystem>();
    for (auto _ : state) system.FixedStep(0.02f);
}
BENCHMARK(BM_PhysicsStep);

}  // namespace

BENCHMARK_MAIN();
