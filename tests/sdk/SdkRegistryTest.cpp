/*
 * Tests how the SDK registry and its scheduler treat the services behind them: installing a fake,
 * replacing the services with a new profile, delivering events to handlers and running delayed
 * work. Calls go through the Sdk accessors, which lead to whatever is installed at that moment.
 * Answers are scheduled work run while a frame is stepped, so replacing the services decides which
 * answers still arrive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/sdk/SimulatedMobileAds.h"
#include "engine/sdk/SimulationScheduler.h"
#include "tests/sdk/SdkFixture.h"

namespace engine {
namespace {

using testing_support::SdkTest;

// A fake that keeps the event names in call order. The three overloads write to one list and drop
// values and parameters.
class RecordingAnalytics : public AnalyticsSdk {
public:
    void Initialize() override {}
    void InitializePushNotifications() override {}
    void RegisterForPushNotifications() override {}
    void CustomEvent(std::string_view name) override { names.emplace_back(name); }
    void CustomEvent(std::string_view name, std::string_view) override { names.emplace_back(name); }
    void CustomEvent(std::string_view name, const std::map<std::string, std::string>&) override {
        names.emplace_back(name);
    }
    std::vector<std::string> names;
};

TEST_F(SdkTest, GameCallsReachAnInstalledFake) {
    auto fake = std::make_unique<RecordingAnalytics>();
    // Taken before the move, which empties the pointer but leaves the object where it is. The
    // registry owns the fake from then on, so the reference holds while it stays installed.
    RecordingAnalytics& recorder = *fake;
    Sdk::system().Install(std::unique_ptr<AnalyticsSdk>(std::move(fake)));
    Sdk::analytics().CustomEvent("GameStarted");
    EXPECT_EQ(recorder.names, std::vector<std::string>{"GameStarted"});
}

TEST_F(SdkTest, ANewProfileDropsAnswersStillPending) {
    int answers = 0;
    Sdk::ads().Initialize([&] { ++answers; });
    Sdk::gameServices().LogIn([&](bool) { ++answers; });
    UseProfile("default");
    // Well past the half second or so that the ads need to start, so an answer left over from the
    // old services would have arrived.
    RunFor(2);
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(Sdk::ads().isInitialized());
}

TEST_F(SdkTest, AProfileChosenInsideAnAnswerTakesEffectAfterThePump) {
    bool switched = false;
    Sdk::gameServices().LogIn([&](bool) {
        // Chosen while an answer of the old services is still running. The first login uses the
        // starting profile, and the next one, made after the step, meets the new services and
        // fails.
        UseProfileText(R"({"gameServices": {"loginSucceeds": false}})");
        switched = true;
    });
    ASSERT_TRUE(StepUntil([&] { return switched; }));
    std::optional<bool> second;
    Sdk::gameServices().LogIn([&](bool ok) { second = ok; });
    ASSERT_TRUE(StepUntil([&] { return second.has_value(); }));
    EXPECT_FALSE(*second);
}

TEST_F(SdkTest, HandlersOfDestroyedOwnersAreSkippedAndFaultsAreContained) {
    auto& keptObject = GameObject::Create("kept");
    auto& goneObject = GameObject::Create("gone");
    auto& kept = keptObject.AddComponent<Component>();
    auto& gone = goneObject.AddComponent<Component>();
    std::vector<std::string> calls;
    auto& mediation = Sdk::mediation();
    mediation.initializationCompleted.Subscribe({gone, [&] { calls.push_back("gone"); }});
    mediation.initializationCompleted.Subscribe({kept, [&] {
                                                     calls.push_back("faulty");
                                                     throw std::runtime_error("handler broke");
                                                 }});
    mediation.initializationCompleted.Subscribe({kept, [&] { calls.push_back("kept"); }});
    // The object goes at the end of the frame, hence the step: of three handlers the two owned by
    // "kept" remain.
    Destroy(goneObject);
    Step();
    EXPECT_EQ(mediation.initializationCompleted.size(), 2u);
    mediation.Init("key", {MediationAdUnit::Interstitial});
    RunFor(2);
    // Handlers run in the order they subscribed. The exception from the first is logged under the
    // event's name and does not keep the next from running.
    EXPECT_EQ(calls, (std::vector<std::string>{"faulty", "kept"}));
    EXPECT_TRUE(LoggedError("mediation initialisation completed failed: handler broke"));
}

TEST_F(SdkTest, SchedulerRunsWorkInALaterFrameInDueOrderAndWorkerWorkOffTheMainThread) {
    SimulationScheduler& scheduler = Sdk::system().scheduler();
    std::vector<std::string> order;
    std::thread::id workerThread;
    scheduler.After(0.5, [&] { order.push_back("late"); });
    scheduler.After(0, [&] {
        order.push_back("first");
        // Queued during a pump, so it waits for the next frame even with a delay of 0. Otherwise
        // work that queues itself again could hold a frame for ever.
        scheduler.After(0, [&] { order.push_back("queued while pumping"); });
    });
    scheduler.After(
        0,
        [&] {
            order.push_back("worker");
            workerThread = std::this_thread::get_id();
        },
        SimulationScheduler::On::WorkerThread);
    EXPECT_TRUE(order.empty());
    Step();
    // The list has no lock: the check relies on the worker's job being finished, after "first", by
    // the time Step returns.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "worker"}));
    EXPECT_NE(workerThread, std::this_thread::get_id());
    Step();
    EXPECT_EQ(order.back(), "queued while pumping");
    RunFor(0.5);
    EXPECT_EQ(order.back(), "late");
    EXPECT_EQ(scheduler.pending(), 0u);
}

}  // namespace
}  // namespace engine
