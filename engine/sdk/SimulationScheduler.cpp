/*
 * Queues delayed work under a mutex; Pump moves the due jobs to a local list and releases the lock
 * before running them, so a job may itself call After or Clear without deadlock.
 */
#include "engine/sdk/SimulationScheduler.h"

#include <algorithm>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

void SimulationScheduler::After(double seconds, std::function<void()> work, On thread) {
    std::lock_guard lock(mutex_);
    jobs_.push_back({Time::realtimeSinceStartup() + std::max(seconds, 0.0), Time::frameCount(), sequence_++,
                     thread, std::move(work)});
}

void SimulationScheduler::Pump() {
    const double now = Time::realtimeSinceStartup() + kTimeTolerance;
    const std::uint64_t frame = Time::frameCount();
    std::vector<Job> due;
    {
        std::lock_guard lock(mutex_);
        // Waiting jobs go to the front and stay. One queued in frame 10 with zero delay waits for
        // frame 11, even if Pump runs again in frame 10.
        auto later = std::stable_partition(jobs_.begin(), jobs_.end(),
                                           [&](const Job& j) { return !(j.frame < frame && j.due <= now); });
        std::move(later, jobs_.end(), std::back_inserter(due));
        jobs_.erase(later, jobs_.end());
    }
    std::sort(due.begin(), due.end(), [](const Job& a, const Job& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (Job& job : due) {
        if (job.thread == On::MainThread) {
            Engine::Guard("simulated SDK", job.work);
        } else {
            // Capturing by reference holds only because the join comes before the loop moves on.
            std::thread worker([&job] { Engine::Guard("simulated SDK worker", job.work); });
            worker.join();
        }
    }
}

// Jobs that a running Pump has already taken out are not reached and still run.
void SimulationScheduler::Clear() {
    std::lock_guard lock(mutex_);
    jobs_.clear();
}

std::size_t SimulationScheduler::pending() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

}  // namespace engine
