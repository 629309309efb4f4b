// How a frame's cost per object grows with the number of objects: N objects (10,000 to 100,000) in rooms of
// twenty, the mix of a chapter's house (walls and furniture as static colliders, trigger volumes, a door on a
// kinematic body, items resting asleep on the floor, objects whose components update every frame, empty
// markers), one door in ten swinging. One frame holds one physics step. `per_object` is the frame's time over
// N: flat if the frame scaled with the objects alone; its growth from 10,000 to 100,000 is what the caches
// cost, with objects, components and physics state each allocated on their own.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

// Game logic that runs every frame and touches its own state only.
class Ticker : public Component {
    NV_COMPONENT(Ticker, Component)

public:
    float elapsed = 0;

protected:
    void Update() override { elapsed += Time::deltaTime(); }
};

// A door that keeps swinging, as a tween would turn it.
class Swing : public Component {
    NV_COMPONENT(Swing, Component)

protected:
    void Update() override {
        angle_ += 90 * Time::deltaTime();
        transform().SetLocalEulerAngles({0, 45 + 45 * std::sin(glm::radians(angle_)), 0});
    }

private:
    float angle_ = 0;
};

namespace {

constexpr int kObjectsPerRoom = 20;
constexpr float kRoom = 6;

GameObject& Child(const std::string& name, Transform& parent, const Vector3& at) {
    auto& o = GameObject::Create(name, &parent);
    o.transform().SetLocalPosition(at);
    return o;
}

// Twenty objects: the room, its floor and eight walls or furniture, two trigger volumes, a door on a
// kinematic body, two items, three updating objects and two markers.
void Room(int index, int side) {
    const Vector3 origin((index % side) * kRoom, 0, (index / side) * kRoom);
    auto& room = GameObject::Create("Room" + std::to_string(index));
    room.transform().SetPosition(origin);
    Transform& r = room.transform();
    Child("Floor", r, {0, -0.5f, 0}).AddComponent<BoxCollider>(Vector3(kRoom, 1, kRoom));
    for (int i = 0; i < 8; ++i)
        Child("Wall", r, {-2.5f + 0.7f * i, 1, i % 2 ? 2.5f : -2.5f})
            .AddComponent<BoxCollider>(Vector3(0.6f, 2, 0.2f));
    for (int i = 0; i < 2; ++i)
        Child("Volume", r, {i ? 1.5f : -1.5f, 1, 0}).AddComponent<BoxCollider>(Vector3(1, 2, 1)).isTrigger =
            true;
    auto& door = Child("Door", r, {2.5f, 1, 0});
    door.AddComponent<BoxCollider>(Vector3(0.1f, 2, 1));
    door.AddComponent<Rigidbody>().isKinematic = true;
    if (index % 10 == 0) door.AddComponent<Swing>();
    for (int i = 0; i < 2; ++i) {
        auto& item = Child("Item", r, {i ? 0.5f : -0.5f, 0.15f, 1});
        item.AddComponent<SphereCollider>(0.15f);
        item.AddComponent<Rigidbody>();
    }
    for (int i = 0; i < 3; ++i) Child("Logic", r, {0, 2, 0}).AddComponent<Ticker>();
    for (int i = 0; i < 2; ++i) Child("Marker", r, {0, 0, -1.0f * i});
}

// One frame, never inlined, so that a profile can take these frames alone
// (valgrind --tool=callgrind --toggle-collect='*ObjectsFrame*').
[[gnu::noinline]] void ObjectsFrame(Engine& engine) {
    engine.Step(0.02f);
}

void BM_FrameOfObjects(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const int rooms = objects / kObjectsPerRoom;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(rooms))));
    Physics::ResetSettings();
    auto engine = std::make_unique<Engine>();
    for (int i = 0; i < rooms; ++i) Room(i, side);
    engine->Step(150, 0.02f);  // the items settle and fall asleep
    for (auto _ : state) ObjectsFrame(*engine);
    state.counters["per_object"] = benchmark::Counter(
        objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine.reset();
    Physics::ResetSettings();
}
BENCHMARK(BM_FrameOfObjects)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
