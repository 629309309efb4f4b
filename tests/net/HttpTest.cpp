#include "engine/net/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpSystem.h"
#include "tests/net/LoopbackServer.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Steps frames until `done` holds, waiting on the sockets between frames; false after `seconds` of wall time.
bool StepUntil(Engine& engine, const std::function<bool()>& done, double seconds = 5) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (Clock::now() > deadline) return false;
        engine.System<HttpSystem>().WaitForActivity(5);
        engine.Step();
    }
    return true;
}

class Fetcher : public Component {
    NV_COMPONENT(Fetcher, Component)
public:
    void Fetch(const std::string& url) { StartRoutine(FetchRoutine(url)); }
    HttpRequest request;
    std::string received;
    int completions = 0;

private:
    Routine FetchRoutine(std::string url) {
        request = Http::Get(url);
        co_await request;
        received = request.text();
        ++completions;
    }
};

class HttpTest : public testing_support::EngineTest {
protected:
    bool StepUntilDone(const HttpRequest& request, double seconds = 5) {
        return StepUntil(
            engine(), [&] { return request.isDone(); }, seconds);
    }
    testing_support::LoopbackServer server;
};

TEST_F(HttpTest, EachKindOfAnswerHasItsOutcome) {
    struct Case {
        const char* what;
        std::string url;
        HttpOptions options;
        HttpOutcome outcome;
        long status;
        const char* body;
        const char* error;
    };
    const HttpOptions small{.maxBodyBytes = 1u << 20};
    const HttpOptions quick{.connectTimeoutSeconds = 0.3, .timeoutSeconds = 0.3};
    const Case cases[] = {
        {"success", server.Url("/ok"), {}, HttpOutcome::Success, 200, "hello", ""},
        {"redirect followed", server.Url("/to-ok"), {}, HttpOutcome::Success, 200, "hello", ""},
        {"not found", server.Url("/missing"), {}, HttpOutcome::ProtocolError, 404, "not here", "404"},
        {"server error", server.Url("/broken"), {}, HttpOutcome::ProtocolError, 500, "", "500"},
        {"last status short of an error", server.Url("/status/399"), {}, HttpOutcome::Success, 399, "", ""},
        {"bad request", server.Url("/status/400"), {}, HttpOutcome::ProtocolError, 400, "", "400"},
        {"refused",
         "http://127.0.0.1:" + std::to_string(server.ClosedPort()) + "/ok",
         {},
         HttpOutcome::ConnectionError,
         0,
         "",
         "127.0.0.1"},
        {"stalled server", server.Url("/stall"), quick, HttpOutcome::ConnectionError, 0, "", "timed out"},
        {"body over the cap", server.Url("/big"), small, HttpOutcome::ConnectionError, 200, "",
         "larger than"},
        {"chunked body over the cap", server.Url("/big-chunked"), small, HttpOutcome::ConnectionError, 200,
         "", "larger than"},
        {"redirect to ftp", server.Url("/to-ftp"), {}, HttpOutcome::ConnectionError, 302, "", "ftp"},
        {"ftp address", "ftp://127.0.0.1/file.txt", {}, HttpOutcome::ConnectionError, 0, "", "only http"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto started = Clock::now();
        const HttpRequest request = Http::Get(c.url, c.options);
        ASSERT_TRUE(StepUntilDone(request));
        EXPECT_EQ(request.outcome(), c.outcome) << request.error();
        EXPECT_EQ(request.statusCode(), c.status);
        EXPECT_EQ(request.text(), c.body);
        EXPECT_NE(request.error().find(c.error), std::string::npos) << request.error();
        EXPECT_LT(Clock::now() - started, std::chrono::seconds(3));
    }
}

TEST_F(HttpTest, OfflineRequestFailsAtOnceWithoutReachingTheServer) {
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    const HttpRequest request = Http::Get(server.Url("/ok"));
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.outcome(), HttpOutcome::ConnectionError);
    EXPECT_EQ(engine().System<HttpSystem>().inFlight(), 0u);
    Step(5);
    EXPECT_EQ(server.hits(), 0);
}

TEST_F(HttpTest, AnAwaitingRoutineResumesWithTheBody) {
    auto& fetcher = GameObject::Create("fetcher").AddComponent<Fetcher>();
    fetcher.Fetch(server.Url("/ok"));
    ASSERT_TRUE(StepUntil(engine(), [&] { return fetcher.completions > 0; }));
    EXPECT_EQ(fetcher.received, "hello");
    EXPECT_EQ(fetcher.completions, 1);
}

TEST_F(HttpTest, CompletionIsGuardedAndSkippedForADestroyedOwner) {
    auto& kept = GameObject::Create("kept").AddComponent<Fetcher>();
    auto& gone = GameObject::Create("gone").AddComponent<Fetcher>();
    auto& faulty = GameObject::Create("faulty").AddComponent<Fetcher>();
    int keptCalls = 0, goneCalls = 0;
    Http::Get(server.Url("/ok"), kept, [&](const HttpRequest& r) { keptCalls += r.text() == "hello"; });
    const HttpRequest lost = Http::Get(server.Url("/ok"), gone, [&](const HttpRequest&) { ++goneCalls; });
    const HttpRequest thrown = Http::Get(
        server.Url("/ok"), faulty, [](const HttpRequest&) { throw std::runtime_error("parse went wrong"); });
    Destroy(gone.gameObject());
    ASSERT_TRUE(StepUntil(engine(), [&] { return keptCalls > 0 && lost.isDone() && thrown.isDone(); }));
    Step(3);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(goneCalls, 0);
    EXPECT_TRUE(LoggedError("HTTP completion failed: parse went wrong"));
}

TEST_F(HttpTest, OfflineCompletionComesInThePumpNotInsideTheCall) {
    auto& owner = GameObject::Create("owner").AddComponent<Fetcher>();
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    int calls = 0;
    Http::Get(server.Url("/ok"), owner,
              [&](const HttpRequest& r) { calls += r.outcome() == HttpOutcome::ConnectionError; });
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpTest, FailuresAreLoggedWithTheHostButNeverTheAddress) {
    const HttpRequest missing = Http::Get(server.Url("/missing?token=s3cret"));
    const HttpRequest refused =
        Http::Get("http://127.0.0.1:" + std::to_string(server.ClosedPort()) + "/hidden/path?k=s3cret");
    ASSERT_TRUE(StepUntil(engine(), [&] { return missing.isDone() && refused.isDone(); }));
    EXPECT_TRUE(Log::Contains("HTTP request failed: status 404 (host 127.0.0.1)"));
    for (const auto& entry : Log::Entries()) {
        EXPECT_EQ(entry.message.find("s3cret"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("hidden"), std::string::npos) << entry.message;
    }
    EXPECT_EQ(refused.error().find("hidden"), std::string::npos) << refused.error();
}

TEST_F(HttpTest, PictureRequestAsksForPicturesAndKeepsTheBytes) {
    const HttpRequest picture = Http::GetPicture(server.Url("/picture"));
    ASSERT_TRUE(StepUntilDone(picture));
    ASSERT_TRUE(picture.succeeded()) << picture.error();
    ASSERT_GE(picture.bytes().size(), 8u);
    EXPECT_EQ(picture.bytes()[0], 0x89);
    EXPECT_EQ(picture.bytes()[1], 'P');
    EXPECT_NE(picture.text().find("image/png"), std::string::npos);
}

TEST(HttpShutdownTest, RequestsInFlightAreCancelledWhenTheEngineGoes) {
    testing_support::LoopbackServer server;
    auto engine = std::make_unique<Engine>();
    auto& owner = GameObject::Create("owner").AddComponent<Fetcher>();
    int calls = 0;
    const HttpRequest stalled = Http::Get(server.Url("/stall"), owner, [&](const HttpRequest&) { ++calls; });
    const HttpRequest plain = Http::Get(server.Url("/stall"));
    engine->Step(3, Engine::kDefaultDelta);
    EXPECT_FALSE(stalled.isDone());
    engine.reset();
    for (const HttpRequest* r : {&stalled, &plain}) {
        EXPECT_TRUE(r->isDone());
        EXPECT_EQ(r->outcome(), HttpOutcome::ConnectionError);
    }
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine
