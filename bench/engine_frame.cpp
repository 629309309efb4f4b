// The baselines must make real virtual calls, as the engine's update loop does (it cannot know the types):
// without this GCC turns them into a type test and an inlined body.
#pragma GCC optimize("no-devirtualize", "no-devirtualize-speculatively")
// One frame of a scene with 1,000 updating components and 100 waiting routines, beside a plain loop making
// the same 1,000 virtual calls. The allocation counter shows whether a steady-state frame touches the heap.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"

using namespace engine;

// Outside the anonymous namespace on purpose: with external linkage the compiler cannot prove the dynamic
// type, so the baselines make real virtual calls, as the engine does.
class Spinner : public Component {
    NV_COMPONENT(Spinner, Component)

public:
    float angle = 0;
    bool ready = false;

    Routine Wait() {
        co_await Until([this] { return ready; });
    }
    // For the baseline: the same virtual call the engine makes, without the engine.
    void CallUpdate() { Update(); }

protected:
    void Update() override { angle += Time::deltaTime(); }
};

struct Plain {
    virtual ~Plain() = default;
    virtual void Update() = 0;
};

struct PlainSpinner : Plain {
    float angle = 0;
    float dt = 1.0f / 60;
    void Update() override { angle += dt; }
};

namespace {

void EngineFrame(benchmark::State& state) {
    Engine engine;
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 1000; ++i) spinners.push_back(&GameObject::Create("Spinner").AddComponent<Spinner>());
    const int routines = static_cast<int>(state.range(0));
    for (int i = 0; i < routines; ++i)
        spinners[static_cast<std::size_t>(i)]->StartRoutine(spinners[i]->Wait());
    engine.Step(10, Engine::kDefaultDelta);  // past the Start calls: steady state from here
    const long before = bench::allocations.load();
    for (auto _ : state) engine.Step(Engine::kDefaultDelta);
    state.counters["allocations_per_frame"] = bench::AllocationsPerIteration(before, state);
    benchmark::DoNotOptimize(spinners.front()->angle);
}
// The frame of the goal (100 waiting routines), and without routines to show what they cost.
BENCHMARK(EngineFrame)->Arg(100)->Arg(0);

void PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Plain>> items;
    for (int i = 0; i < 1000; ++i) items.push_back(std::make_unique<PlainSpinner>());
    for (auto _ : state) {
        for (auto& item : items) {
            Plain* p = item.get();
            benchmark::DoNotOptimize(p);
            p->Update();
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainVirtualLoop);

// The same 1,000 virtual calls on the engine's own components: what the frame adds beyond them is the engine.
void PlainLoopOnTheSameComponents(benchmark::State& state) {
    Engine engine;
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 1000; ++i) spinners.push_back(&GameObject::Create("Spinner").AddComponent<Spinner>());
    for (auto _ : state) {
        for (Spinner* s : spinners) {
            benchmark::DoNotOptimize(s);
            s->CallUpdate();
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainLoopOnTheSameComponents);

}  // namespace

BENCHMARK_MAIN();
