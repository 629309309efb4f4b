// Each game scene's steady frame, as the game plays it: the player standing, aiming at an object the scene's
// walkthrough uses, and walking, each with the heap allocations it makes per frame (`allocations`). Beside
// each, Bullet's own step of the same world plus one ray cast, made directly on the Bullet world underneath:
// the floor our frame is measured against, with Bullet's defaults for the static colliders (awake, bounds
// recomputed at every step), and the same with them asleep as our world keeps them. A new scene is one row of
// the table.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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

struct SceneRow {
    scenes::GameScene scene;
    int introFrames;  // past the intro and its timeline, the player free
    const char* aimedAt;
};

const SceneRow kScenes[] = {
    {scenes::kTutorialScene, 12 * 60, "MilkBottle"},
    {scenes::kChapterOneScene, 6 * 60, "HousePhone"},  // the phone ringing
    {scenes::kChapterTwoScene, 14 * 60, "HomeEntryDoor"},
    {scenes::kChapterThreeScene, 14 * 60, "HomeEntryDoor"},  // the walk out to the front garden
};

enum class Pose { Standing, Aiming, Walking };

// The scene loaded as the game loads it, past its intro, in the pose asked for.
class LoadedScene {
public:
    LoadedScene(const SceneRow& row, Pose pose) {
        DataFolder::SetRoot(folder_.path());
        Physics::ResetSettings();
        engine_ = std::make_unique<Engine>();
        PlayerPrefs::Reopen();
        scenes::RegisterGameScenes(*engine_);
        ok = engine_->LoadSceneNow(row.scene.buildIndex).ok();
        if (!ok) return;
        engine_->Step(row.introFrames, Engine::kDefaultDelta);
        if (pose == Pose::Aiming) ok = app::StandInFront(*engine_->FindObject(row.aimedAt)).ok();
        if (pose == Pose::Walking) TouchInput::SetAxis("Vertical", 1);
        engine_->Step(60, Engine::kDefaultDelta);  // settled: steady state from here
    }
    ~LoadedScene() {
        TouchInput::SetAxis("Vertical", 0);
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

// One steady frame, never inlined, so that a profile can take these frames alone
// (valgrind --tool=callgrind --toggle-collect='*SteadyFrame*').
[[gnu::noinline]] void SteadyFrame(Engine& engine) {
    engine.Step(Engine::kDefaultDelta);
}

void SceneFrame(benchmark::State& state, const SceneRow& row, Pose pose) {
    LoadedScene loaded(row, pose);
    if (!loaded.ok) {
        state.SkipWithError("the scene did not load");
        return;
    }
    const long before = bench::allocations.load();
    for (auto _ : state) SteadyFrame(loaded.engine());
    state.counters["allocations"] = bench::AllocationsPerIteration(before, state);
}

// How the bare world's static colliders stand: as Bullet makes a collision object (awake, its bounds computed
// at every step: the anchor our frames are held to), or asleep as our world keeps them.
enum class Statics { BulletDefaults, Asleep };

// Bullet alone on the scene's own world: one step of a frame's game time (a 60 Hz frame holds at most one
// of our 50 Hz steps) and the look-at ray of the interaction manager.
void BulletBareStepPlusOneRay(benchmark::State& state, const SceneRow& row, Statics statics) {
    LoadedScene loaded(row, Pose::Aiming);
    if (!loaded.ok) {
        state.SkipWithError("the scene did not load");
        return;
    }
    btDiscreteDynamicsWorld& world =
        loaded.engine().FindSystem<PhysicsSystem>()->FindWorld(loaded.engine().activeScene())->bullet();
    if (statics == Statics::BulletDefaults) {
        world.setForceUpdateAllAabbs(true);
        for (int i = 0; i < world.getNumCollisionObjects(); ++i)
            if (btCollisionObject* o = world.getCollisionObjectArray()[i]; o->isStaticObject())
                o->forceActivationState(ACTIVE_TAG);
    }
    const Transform& eye = loaded.engine().FindObject("PlayerCamera")->transform();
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

void RegisterSceneBenchmarks() {
    const std::pair<const char*, Pose> kPoses[] = {
        {"Standing", Pose::Standing}, {"Aiming", Pose::Aiming}, {"Walking", Pose::Walking}};
    for (const SceneRow& row : kScenes) {
        const std::string scene(row.scene.name);
        for (const auto& [name, pose] : kPoses)
            benchmark::RegisterBenchmark(("BM_SceneFrame/" + scene + "/" + name).c_str(), SceneFrame, row,
                                         pose);
        benchmark::RegisterBenchmark(("BM_BulletBareStepPlusOneRay/" + scene).c_str(),
                                     BulletBareStepPlusOneRay, row, Statics::BulletDefaults);
        benchmark::RegisterBenchmark(("BM_BulletBareStepPlusOneRayStaticsAsleep/" + scene).c_str(),
                                     BulletBareStepPlusOneRay, row, Statics::Asleep);
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterSceneBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
