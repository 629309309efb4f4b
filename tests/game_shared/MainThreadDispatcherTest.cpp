/*
 * Checks a work queue that any thread may fill and that a dispatcher component empties on the main
 * thread as frames step. The tests queue work that appends to a shared list, step frames and
 * compare the order in which it ran. Draining needs the component's switch on and its object
 * active; otherwise the entries stay queued for a later frame or another dispatcher. Work queued
 * by a running entry joins the same drain, while work another thread adds meanwhile waits for the
 * next frame. Plain actions, routines and actions with an awaitable result all go through this
 * queue.
 */
#include "game/shared/MainThreadDispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <semaphore>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::Routine;
using game::MainThreadDispatcher;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The queue belongs to the process, so every test starts and ends with it empty.
class Dispatcher : public testing_support::EngineTest {
protected:
    Dispatcher() { MainThreadDispatcher::ClearQueue(); }
    // This body runs before the members are destroyed, so entries that captured the fixture are
    // dropped while the list they write to still exists.
    ~Dispatcher() override { MainThreadDispatcher::ClearQueue(); }

    // The switch is set before any frame is stepped, so no drain sees the component's default
    // value.
    static MainThreadDispatcher& Make(const std::string& name, bool on) {
        auto& d = GameObject::Create(name).AddComponent<MainThreadDispatcher>();
        d.mainDispatcherIsOn = on;
        return d;
    }
    // Only the queueing happens on the calling thread. The append waits for the drain, so a worker
    // may call this without touching the list itself.
    void Note(const std::string& what) {
        MainThreadDispatcher::Enqueue([this, what] { ran.push_back(what); });
    }

    std::vector<std::string> ran;
};

}  // namespace

TEST_F(Dispatcher, SwitchedOffKeepsEntriesUntilSwitchedOnThenRunsThemInQueueOrder) {
    auto& d = Make("Dispatcher", false);
    Note("a");
    Note("b");
    Note("c");
    Step(5);
    EXPECT_THAT(ran, IsEmpty());
    EXPECT_EQ(MainThreadDispatcher::QueuedCount(), 3u);

    d.mainDispatcherIsOn = true;
    Step();
    EXPECT_THAT(ran, ElementsAre("a", "b", "c"));
    EXPECT_EQ(MainThreadDispatcher::QueuedCount(), 0u);
    // Each plain action is a routine that waits one frame before it ends.
    EXPECT_EQ(engine().routineCount(), 3u);
    Step();
    EXPECT_EQ(engine().routineCount(), 0u);
}

TEST_F(Dispatcher, WorkQueuedByRunningWorkRunsInTheSameDrainAfterWhatWasAlreadyQueued) {
    Make("Dispatcher", true);
    // When the first entry runs, "second" is already waiting, so the entry it adds goes behind it.
    // One step then runs all three.
    MainThreadDispatcher::Enqueue([this] {
        ran.push_back("first");
        Note("queued by first");
    });
    Note("second");
    Step();
    EXPECT_THAT(ran, ElementsAre("first", "second", "queued by first"));
}

TEST_F(Dispatcher, WorkRunningOnTheMainThreadNeverMakesAnotherThreadWaitToEnqueue) {
    // If the drain held the lock while work runs, the worker could not enqueue and join would never return.
    Make("Dispatcher", true);
    MainThreadDispatcher::Enqueue([this] {
        std::thread worker([this] { Note("from the worker"); });
        // The join happens inside the running entry, so the worker's entry is queued while the
        // drain is still under way. It is therefore left for the second step.
        worker.join();
        ran.push_back("joined");
    });
    Step();
    EXPECT_THAT(ran, ElementsAre("joined"));
    Step();
    EXPECT_THAT(ran, ElementsAre("joined", "from the worker"));
}

TEST_F(Dispatcher, AWorkerThatKeepsQueueingDuringTheDrainGetsOneEntryPerFrame) {
    // Each worker entry, while it runs, lets the worker queue the next one and waits until it has: without a
    // bound the whole chain would run in the first frame. What an entry queues from the main thread still
    // runs in its own frame.
    static constexpr int kChain = 4;
    Make("Dispatcher", true);
    // The two semaphores make main thread and worker take turns: queueNext allows the worker one
    // more entry, and queued reports that it is in the queue.
    std::binary_semaphore queueNext{0}, queued{0};
    std::thread worker([&] {
        for (int i = 0; i < kChain; ++i) {
            queueNext.acquire();
            MainThreadDispatcher::Enqueue([this, i, &queueNext, &queued] {
                ran.push_back("worker " + std::to_string(i));
                Note("follow-up " + std::to_string(i));
                // The worker has nothing left to queue after the last entry, so waiting on it here
                // would block the main thread for ever.
                if (i + 1 == kChain) return;
                queueNext.release();
                queued.acquire();
            });
            queued.release();
        }
    });
    queueNext.release();
    // Waiting here puts "worker 0" in the queue ahead of "main", which fixes the order expected in
    // the first frame.
    queued.acquire();
    Note("main");

    std::vector<std::vector<std::string>> frames;
    for (int frame = 0; frame < kChain; ++frame) {
        ran.clear();
        Step();
        frames.push_back(ran);
    }
    worker.join();
    ASSERT_EQ(frames.size(), std::size_t{kChain});
    // Running "worker 0" adds "follow-up 0" and then lets the worker add "worker 1", both behind
    // "main". The drain goes on through the follow-up but leaves "worker 1", which opens the next
    // frame.
    EXPECT_THAT(frames[0], ElementsAre("worker 0", "main", "follow-up 0"));
    for (int i = 1; i < kChain; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_THAT(frames[i], ElementsAre("worker " + n, "follow-up " + n)) << "frame " << i;
    }
    EXPECT_EQ(MainThreadDispatcher::QueuedCount(), 0u);
}

TEST_F(Dispatcher, FailingEntryIsLoggedAndTheEntriesAfterItStillRunInThatFrame) {
    Make("Dispatcher", true);
    Note("before");
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("consent form exploded"); });
    Note("after");
    Step();
    EXPECT_THAT(ran, ElementsAre("before", "after"));
    EXPECT_TRUE(LoggedError("consent form exploded"));
}

TEST_F(Dispatcher, EnqueueAsyncTurnsWhatTheActionRaisesIntoItsResult) {
    Make("Dispatcher", true);
    auto fine = MainThreadDispatcher::EnqueueAsync([this] { ran.push_back("fine"); });
    auto failing = MainThreadDispatcher::EnqueueAsync([] { throw std::runtime_error("no form"); });
    // An int carries no message, so the result must fall back on a fixed text.
    auto raisesNothingStandard = MainThreadDispatcher::EnqueueAsync([] { throw 42; });
    Note("later");
    EXPECT_FALSE(fine.isDone());
    // A pending result is not ok either, so only isDone tells work still waiting from work that
    // failed.
    EXPECT_FALSE(fine.result().ok());

    Step();
    EXPECT_THAT(ran, ElementsAre("fine", "later"));
    ASSERT_TRUE(fine.isDone() && failing.isDone() && raisesNothingStandard.isDone());
    ASSERT_TRUE(fine.result().ok());
    EXPECT_TRUE(*fine.result());
    EXPECT_EQ(failing.result().error(), "no form");
    EXPECT_EQ(raisesNothingStandard.result().error(), "the queued work failed");
    // The errors went into the results, not into the log.
    EXPECT_FALSE(LoggedError("no form"));
}

namespace {
// Waits for work queued from a worker thread, as a service would.
class AsyncWaiter : public engine::Component {
    NV_COMPONENT(AsyncWaiter, engine::Component)
public:
    MainThreadDispatcher::AsyncResult pending;
    bool resumed = false;
    // The pending result must be set before this routine starts, since that is what it awaits.
    Routine Wait() {
        co_await pending;
        resumed = true;
    }
};
}  // namespace

TEST_F(Dispatcher, RoutineCanAwaitTheResultOfWorkQueuedFromAnotherThread) {
    Make("Dispatcher", true);
    auto& waiter = GameObject::Create("Waiter").AddComponent<AsyncWaiter>();
    std::thread worker(
        [&] { waiter.pending = MainThreadDispatcher::EnqueueAsync([this] { ran.push_back("x"); }); });
    // Joining first makes sure the worker has finished writing the pending result before the main
    // thread reads it.
    worker.join();
    waiter.StartRoutine(waiter.Wait());
    Step();  // drained in the pump, after the routine phase
    EXPECT_FALSE(waiter.resumed);
    // The result was filled after the first frame's routines had run, so the waiter can only go on
    // in this frame's routine phase.
    Step();
    EXPECT_TRUE(waiter.resumed);
    EXPECT_THAT(ran, ElementsAre("x"));
}

namespace {
// The list is held by reference across the wait, so it must outlive the routine; the fixture's
// list does.
Routine TwoSteps(std::vector<std::string>& ran) {
    ran.push_back("step 1");
    co_await engine::Seconds(0.5);
    ran.push_back("step 2");
}
}  // namespace

TEST_F(Dispatcher, QueuedRoutineRunsOnTheDispatcherAndEndsWithIt) {
    auto& d = Make("Dispatcher", true);
    MainThreadDispatcher::Enqueue(TwoSteps(ran));
    MainThreadDispatcher::Enqueue(TwoSteps(ran));
    Step();
    EXPECT_THAT(ran, ElementsAre("step 1", "step 1"));
    // These frames together must cover the half-second wait.
    Step(40);
    EXPECT_THAT(ran, ElementsAre("step 1", "step 1", "step 2", "step 2"));

    MainThreadDispatcher::Enqueue(TwoSteps(ran));
    Step();
    engine::Destroy(d.gameObject());
    Step(40);
    // Four entries come from the first two routines and the fifth is the third routine's "step 1".
    EXPECT_EQ(ran.size(), 5u) << "the routine's second step must not run once its dispatcher is gone";
}

TEST_F(Dispatcher, FirstInstanceStaysAndALaterOneDrainsOnlyWithItsOwnSwitch) {
    auto& first = Make("First", false);
    auto& second = Make("Second", false);
    EXPECT_EQ(MainThreadDispatcher::Instance().get(), &first);
    Note("a");
    Step();
    EXPECT_THAT(ran, IsEmpty());
    // The queue is shared, so the second dispatcher can run "a" although Instance still gives the
    // first, which stays switched off.
    second.mainDispatcherIsOn = true;
    Step();
    EXPECT_THAT(ran, ElementsAre("a"));
    EXPECT_EQ(MainThreadDispatcher::Instance().get(), &first);
}

TEST_F(Dispatcher, DestroyedInstanceReadsEmptyAndItsQueuedWorkWaitsForTheNextDispatcher) {
    auto& first = Make("First", true);
    Note("before");
    Step();
    engine::Destroy(first.gameObject());
    Step();
    EXPECT_FALSE(MainThreadDispatcher::Instance());

    // No dispatcher: the work stays queued, and nothing touches the destroyed one.
    Note("while none exists");
    Step(3);
    EXPECT_THAT(ran, ElementsAre("before"));
    EXPECT_EQ(MainThreadDispatcher::QueuedCount(), 1u);

    auto& next = Make("Next scene's dispatcher", false);
    // With the earlier instance gone, the new dispatcher takes its place at once, even while
    // switched off.
    EXPECT_EQ(MainThreadDispatcher::Instance().get(), &next);
    next.mainDispatcherIsOn = true;
    Step();
    EXPECT_THAT(ran, ElementsAre("before", "while none exists"));
}

TEST_F(Dispatcher, InactiveDispatcherDoesNotDrainAndWorkThatDeactivatesItLeavesTheRestQueued) {
    auto& d = Make("Dispatcher", true);
    d.gameObject().SetActive(false);
    Note("a");
    Step();
    EXPECT_THAT(ran, IsEmpty());

    d.gameObject().SetActive(true);
    // The queue now holds "a", this entry and "b". The drain must look at the object's state again
    // between entries, so it stops after this one and leaves "b" as the single entry counted
    // below.
    MainThreadDispatcher::Enqueue([&d] { d.gameObject().SetActive(false); });
    Note("b");
    Step();
    EXPECT_THAT(ran, ElementsAre("a"));
    EXPECT_EQ(MainThreadDispatcher::QueuedCount(), 1u);
    d.gameObject().SetActive(true);
    Step();
    EXPECT_THAT(ran, ElementsAre("a", "b"));
}

TEST_F(Dispatcher, ManyThreadsEnqueueWhileFramesDrainAndEveryThreadKeepsItsOrder) {
    constexpr int kThreads = 8;
    constexpr int kEach = 400;
    constexpr int kMaxFrames = 100000;  // a bound, not a timing: the test ends when all work has run
    Make("Dispatcher", true);
    std::vector<std::vector<int>> seen(kThreads);  // written only by the main thread
    std::atomic<int> started = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        // The thread's number is copied because the loop variable changes and goes away while the
        // thread runs.
        workers.emplace_back([t, &seen, &started] {
            started.fetch_add(1);
            for (int i = 0; i < kEach; ++i)
                MainThreadDispatcher::Enqueue([t, i, &seen] { seen[t].push_back(i); });
        });
    }
    auto total = [&] {
        std::size_t n = 0;
        for (const auto& s : seen) n += s.size();
        return n;
    };
    // The loop counts finished work, 8 × 400 = 3200 entries, and not the queue's length, because
    // the queue can be empty for a moment while threads are still adding.
    for (int frame = 0; frame < kMaxFrames && total() < std::size_t{kThreads * kEach}; ++frame) Step();
    for (auto& w : workers) w.join();
    Step();

    EXPECT_EQ(started.load(), kThreads);
    for (int t = 0; t < kThreads; ++t) {
        // The size is asserted first, so that the loop below cannot index past the end of a short
        // list.
        ASSERT_EQ(seen[t].size(), std::size_t{kEach}) << "thread " << t;
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
    EXPECT_EQ(MainThreadDispatcher::QueuedCount(), 0u);
}
