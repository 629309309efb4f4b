#pragma once
// The clock of the simulated SDKs: work to run after a delay of real time, in the platform pump of a later
// frame (never inside the call that scheduled it). Work marked for the worker thread runs on a thread of its
// own while the main thread waits for it in the pump: the answer really comes from off the main thread, yet
// the frame in which it comes is as fixed as every other. Scheduling is allowed from any thread.
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class SimulationScheduler {
public:
    enum class On { MainThread, WorkerThread };

    void After(double seconds, std::function<void()> work, On thread = On::MainThread);
    // Runs the work that is due, in order of due time, then of scheduling.
    void Pump();
    void Clear();
    std::size_t pending() const;

private:
    struct Job {
        double due;
        std::uint64_t frame;
        std::uint64_t sequence;
        On thread;
        std::function<void()> work;
    };
    mutable std::mutex mutex_;
    std::vector<Job> jobs_;
    std::uint64_t sequence_ = 0;
};

}  // namespace engine
