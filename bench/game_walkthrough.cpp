// The whole game's walkthrough (walkthroughs/game.txt, as `make run` plays it, the loopback remote server
// up) as fast as one core plays it: the game time it simulates over the wall time it takes
// (`simulated_per_wall_second`; the aim is 2000 or more), and how many nav meshes Recast baked on the way
// (`recast_bakes`: the game's scenes take the meshes the build baked, so none).
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string>

#include "app/PlayCommand.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"

namespace {

void BM_GameWalkthrough(benchmark::State& state) {
    app::PlayOptions options;
    options.script = std::string(NORVASK_SOURCE_DIR) + "/walkthroughs/game.txt";
    double simulated = 0, wall = 0;
    const long bakesBefore = engine::NavMesh::recastBakes();
    for (auto _ : state) {
        std::istringstream in;
        std::ostringstream out;
        const auto start = std::chrono::steady_clock::now();
        const int exitCode = app::RunPlay(options, in, out);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += engine::Time::unscaledTime();  // the run's engine is gone, its clock not yet reset
        if (exitCode != 0) {
            state.SkipWithError("the walkthrough failed");
            return;
        }
    }
    state.counters["simulated_seconds"] = simulated / static_cast<double>(state.iterations());
    state.counters["simulated_per_wall_second"] = simulated / wall;
    state.counters["recast_bakes"] = static_cast<double>(engine::NavMesh::recastBakes() - bakesBefore) /
                                     static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameWalkthrough)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
