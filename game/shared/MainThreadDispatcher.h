#pragma once
// Hands work from other threads (the consent platform of the mobile ads SDK may answer on one) to the main
// thread, where everything that touches the UI, starts routines or writes the key/value store has to run.
// Any thread adds work to one process-wide queue; once per frame, in the platform pump after HTTP completions
// and SDK events, every live dispatcher whose switch `mainDispatcherIsOn` is set starts the queued work as
// routines on itself, oldest first. While no dispatcher is switched on the work waits in the queue. A frame
// runs only what was queued before its drain began plus what the main thread queues during it, so a worker
// that keeps queueing spreads its work over frames instead of holding one.
//
// Lifetime: the queue belongs to the process, not to a dispatcher. Work is not tied to the dispatcher that
// was the instance when it was queued: it runs on whichever dispatcher drains next, so work queued while no
// dispatcher exists (or after the instance was destroyed with its scene) stays queued until a dispatcher of a
// later scene is switched on. A dispatcher does not keep itself alive across scene loads; `Instance()` is the
// first one created, and reads as empty once it is destroyed, after which the next one created takes its
// place. Routines started from the queue run on the dispatcher and end with it, like any routine of a
// component.
//
// Threads: the static Enqueue forms are safe from any thread. `Instance()` and everything else are for the
// main thread only; a worker must not reach the dispatcher through `Instance()`.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Result.h"
#include "engine/core/Routine.h"

namespace game {

class MainThreadDispatcher : public engine::Component {
    NV_COMPONENT(MainThreadDispatcher, engine::Component)
public:
    // The outcome of work queued with EnqueueAsync: done once the work has run on the main thread, with true
    // or the message of what it raised. A routine can `co_await` it; any thread may poll it.
    class AsyncResult {
    public:
        bool isDone() const;
        // Meaningful once isDone(): true, or the error the work raised.
        engine::Result<bool> result() const;
        // Waits, from the next frame on, until the work has run.
        engine::Until operator co_await() const {
            return engine::Until([copy = *this] { return copy.isDone(); });
        }

    private:
        friend class MainThreadDispatcher;
        struct State;
        std::shared_ptr<State> state_;
    };

    // The first dispatcher created; empty once it is destroyed. Main thread only.
    static engine::Ref<MainThreadDispatcher> Instance() { return instance_; }

    // Queued work waits while this is off. Atomic because the consent answer may set it from another thread
    // just before it queues its work.
    std::atomic<bool> mainDispatcherIsOn = false;

    // Queue a routine, or a plain action (wrapped as a routine), to be started on the main thread. Any
    // thread; never waits for the work to run.
    static void Enqueue(engine::Routine routine);
    static void Enqueue(std::function<void()> action);
    // Queues `action` and returns at once; what the action raises becomes the result's error instead of
    // reaching the drain.
    static AsyncResult EnqueueAsync(std::function<void()> action);
    // A routine that runs `action`, waits one frame, and ends.
    static engine::Routine WrapActionAsRoutine(std::function<void()> action);

    // Entries waiting in the queue. Any thread.
    static std::size_t QueuedCount();
    // Drops everything queued; the queue outlives engines, so tests start from an empty one.
    static void ClearQueue();

protected:
    void Awake() override;

private:
    class FramePump;

    // Starts the frame's entries on this dispatcher: those queued before the frame's drain began and those
    // the main thread queues while it runs (work queued by work). What other threads queue meanwhile waits
    // for the next frame. The lock is held only to take an entry, never while one runs, so a worker
    // enqueuing meanwhile does not wait for the work.
    void Drain();

    static inline engine::Ref<MainThreadDispatcher> instance_;
};

}  // namespace game
