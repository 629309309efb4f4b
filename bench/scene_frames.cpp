// The real tutorial scene's steady frame, as the game plays it: the player standing, aiming at the milk
// bottle, and walking, each with the heap allocations it makes per frame (`allocations`). Beside it, Bullet's
// own step of the same world plus one ray cast, made directly on the Bullet world underneath: the floor our
// frame is measured against.
#include <benchmark/benchmark.h>

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "app/StandInFront.h"
#include "bench/AllocationCounter.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/storage/PlayerPrefs.h"
#include "scenes/GameScenes.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

enum class Pose { Standing, Aiming, Walking };

// The tutorial loaded as the game loads it, past its intro, with the player in front of the milk bottle.
class Tutorial {
public:
    explicit Tutorial(Pose pose) {
        DataFolder::SetRoot(folder_.path());
        Physics::ResetSettings();
        engine_ = std::make_unique<Engine>();
        PlayerPrefs::Reopen();
        scenes::RegisterGameScenes(*engine_);
        ok = engine_->LoadSceneNow(scenes::kTutorialScene.buildIndex).ok();
        if (!ok) return;
        engine_->Step(12 * 60, Engine::kDefaultDelta);  // past the intro and its timeline
        if (pose == Pose::Aiming) ok = app::StandInFront(*engine_->FindObject("MilkBottle")).ok();
        if (pose == Pose::Walking) TouchInput::SetAxis("Vertical", 1);
        engine_->Step(60, Engine::kDefaultDelta);  // settled: steady state from here
    }
    ~Tutorial() {
        engine_.reset();
        PlayerPrefs::Close();
        Physics::ResetSettings();
        DataFolder::SetRoot(DataFolder::DefaultRoot());
    }
    Engine& engine() { return *engine_; }
    bool ok = false;

private:
    testing_support::TempFolder folder_;
    std::unique_ptr<Engine> engine_;
};

void TutorialFrame(benchmark::State& state, Pose pose) {
    Tutorial tutorial(pose);
    if (!tutorial.ok) {
        state.SkipWithError("the tutorial did not load");
        return;
    }
    const long before = bench::allocations.load();
    for (auto _ : state) tutorial.engine().Step(Engine::kDefaultDelta);
    state.counters["allocations"] = bench::AllocationsPerIteration(before, state);
}

void BM_TutorialFrameStanding(benchmark::State& state) {
    TutorialFrame(state, Pose::Standing);
}
void BM_TutorialFrameAiming(benchmark::State& state) {
    TutorialFrame(state, Pose::Aiming);
}
void BM_TutorialFrameWalking(benchmark::State& state) {
    TutorialFrame(state, Pose::Walking);
}
BENCHMARK(BM_TutorialFrameStanding);
BENCHMARK(BM_TutorialFrameAiming);
BENCHMARK(BM_TutorialFrameWalking);

// Bullet alone on the tutorial's own world: one step of a frame's game time (a 60 Hz frame holds at most one
// of our 50 Hz steps) and the look-at ray of the interaction manager.
void BM_BulletBareStepPlusOneRay(benchmark::State& state) {
    Tutorial tutorial(Pose::Aiming);
    if (!tutorial.ok) {
        state.SkipWithError("the tutorial did not load");
        return;
    }
    btDiscreteDynamicsWorld& world =
        tutorial.engine().FindSystem<PhysicsSystem>()->FindWorld(tutorial.engine().activeScene())->bullet();
    const Transform& eye = tutorial.engine().FindObject("PlayerCamera")->transform();
    const Vector3 o = eye.position(), d = eye.forward();
    const btVector3 from(o.x, o.y, o.z);
    const btVector3 to = from + btVector3(d.x, d.y, d.z) * 1.5f;
    const long before = bench::allocations.load();
    for (auto _ : state) {
        world.stepSimulation(0.02f, 0, 0.02f);
        btCollisionWorld::ClosestRayResultCallback callback(from, to);
        world.rayTest(from, to, callback);
        benchmark::DoNotOptimize(callback.m_closestHitFraction);
    }
    state.counters["allocations"] = bench::AllocationsPerIteration(before, state);
}
BENCHMARK(BM_BulletBareStepPlusOneRay);

}  // namespace

BENCHMARK_MAIN();
