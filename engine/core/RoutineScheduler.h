#pragma once
// The engine's list of running routines (internal). Slots keep their start order; a slot that ends is
// recycled after the phase, so a frame of waiting routines allocates nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

namespace detail {
struct RoutineSlot {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;  // the innermost routine of the chain: the one to resume
    RoutineWait wait;
    bool running = false;
    bool cancelled = false;
};
}  // namespace detail

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();
    // Ends every routine without running it further.
    void Clear();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const Component& owner, RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;

    // The routine phase of a frame: resumes every routine whose wait is over.
    void Resume(std::uint64_t frame, double gameTime, double realTime);
    std::size_t count() const;

private:
    void Run(detail::RoutineSlot& slot);
    void Finish(detail::RoutineSlot& slot);
    bool Ready(detail::RoutineSlot& slot, std::uint64_t frame, double gameTime, double realTime);
    void Compact();

    std::vector<std::unique_ptr<detail::RoutineSlot>> slots_;
    std::vector<std::unique_ptr<detail::RoutineSlot>> spare_;
    std::uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
