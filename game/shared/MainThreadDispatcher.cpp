#include "game/shared/MainThreadDispatcher.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"

namespace game {
namespace {

// Made on first use, so a worker that enqueues before main() has finished setting up still finds it.
//
// A frame's drain is bounded: it takes what was queued before it began and what the draining thread itself
// queues while it runs (work that queues more work). What other threads queue meanwhile lands in `arriving_`
// and waits for the next frame, so a worker that never stops queueing cannot hold one frame forever.
class WorkQueue {
public:
    static WorkQueue& Get() {
        static WorkQueue queue;
        return queue;
    }

    void Push(engine::Routine routine) {
        const std::lock_guard lock(mutex_);
        const bool fromTheDrain = draining_ && std::this_thread::get_id() == drainer_;
        (fromTheDrain ? admitted_ : arriving_).push_back(std::move(routine));
    }

    // Entries left over from an earlier drain stay ahead of those that arrived since.
    void BeginDrain() {
        const std::lock_guard lock(mutex_);
        draining_ = true;
        drainer_ = std::this_thread::get_id();
        for (auto& entry : arriving_) admitted_.push_back(std::move(entry));
        arriving_.clear();
    }

    void EndDrain() {
        const std::lock_guard lock(mutex_);
        draining_ = false;
    }

    std::optional<engine::Routine> TakeOldest() {
        const std::lock_guard lock(mutex_);
        if (admitted_.empty()) return std::nullopt;
        engine::Routine oldest = std::move(admitted_.front());
        admitted_.pop_front();
        return oldest;
    }

    std::size_t Count() {
        const std::lock_guard lock(mutex_);
        return admitted_.size() + arriving_.size();
    }

    // The routines are destroyed outside the lock: their captured state may be anything.
    void Clear() {
        std::deque<engine::Routine> dropped, droppedArrivals;
        const std::lock_guard lock(mutex_);
        dropped.swap(admitted_);
        droppedArrivals.swap(arriving_);
    }

private:
    std::mutex mutex_;
    std::deque<engine::Routine> admitted_;  // taken by the running or the next drain, oldest first
    std::deque<engine::Routine> arriving_;  // queued by other threads since the last drain began
    bool draining_ = false;
    std::thread::id drainer_;
};

}  // namespace

// Last in the pump phase, so that work queued by this frame's HTTP completions and SDK events runs this
// frame.
class MainThreadDispatcher::FramePump : public engine::EngineSystem {
public:
    static constexpr int kOrder = 1000;
    int order() const override { return kOrder; }

    void Add(MainThreadDispatcher& dispatcher) { dispatchers_.emplace_back(dispatcher); }

    void Pump() override {
        std::erase_if(dispatchers_, [](const engine::Ref<MainThreadDispatcher>& d) { return !d; });
        // A dispatcher created by queued work is drained from the next frame on.
        const std::size_t count = dispatchers_.size();
        WorkQueue::Get().BeginDrain();
        for (std::size_t i = 0; i < count; ++i) {
            if (MainThreadDispatcher* d = dispatchers_[i].get()) d->Drain();
        }
        WorkQueue::Get().EndDrain();
    }

private:
    std::vector<engine::Ref<MainThreadDispatcher>> dispatchers_;  // creation order
};

struct MainThreadDispatcher::AsyncResult::State {
    std::atomic<bool> done = false;
    bool value = false;
    std::string error;  // written before `done` is released
};

bool MainThreadDispatcher::AsyncResult::isDone() const {
    return state_ && state_->done.load(std::memory_order_acquire);
}

engine::Result<bool> MainThreadDispatcher::AsyncResult::result() const {
    if (!isDone()) return engine::Fail("the queued work has not run yet");
    if (!state_->error.empty()) return engine::Fail(state_->error);
    return state_->value;
}

void MainThreadDispatcher::Awake() {
    if (!instance_) instance_ = engine::Ref<MainThreadDispatcher>(*this);
    engine::Engine::Current().System<FramePump>().Add(*this);
}

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
    WorkQueue::Get().Push(std::move(routine));
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    Enqueue(WrapActionAsRoutine(std::move(action)));
}

MainThreadDispatcher::AsyncResult MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
    AsyncResult pending;
    pending.state_ = std::make_shared<AsyncResult::State>();
    Enqueue([state = pending.state_, action = std::move(action)] {
        try {
            action();
            state->value = true;
        } catch (const std::exception& e) {
            state->error = e.what()[0] ? e.what() : "the queued work failed";
        } catch (...) {
            state->error = "the queued work failed";
        }
        state->done.store(true, std::memory_order_release);
    });
    return pending;
}

engine::Routine MainThreadDispatcher::WrapActionAsRoutine(std::function<void()> action) {
    action();
    co_await engine::NextFrame();
}

std::size_t MainThreadDispatcher::QueuedCount() {
    return WorkQueue::Get().Count();
}

void MainThreadDispatcher::ClearQueue() {
    WorkQueue::Get().Clear();
}

void MainThreadDispatcher::Drain() {
    if (!mainDispatcherIsOn) return;
    // Checked before each entry: one that deactivates this object leaves the rest queued rather than refused.
    while (isActiveAndEnabled()) {
        std::optional<engine::Routine> next = WorkQueue::Get().TakeOldest();
        if (!next) return;
        // What the work raises ends its own routine (logged there); the guard keeps the drain going
        // regardless.
        engine::Engine::Guard(*this, "queued work", [&] { StartRoutine(std::move(*next)); });
    }
}

}  // namespace game
