#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
class Services : public testing_support::EngineTest {};
}  // namespace

TEST_F(Services, OnlyStoreAndWebLinksAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.invalid/page", true},
        {"http://example.invalid", true},
        {"market://details?id=com.norvask.horror3", true},
        {"itms-apps://itunes.apple.com/app/id1", true},
        {"HTTPS://EXAMPLE.INVALID", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://x#Intent;end", false},
        {"https://example.invalid/a b", false},
        {"https://example.invalid/\n", false},
        {"https:", false},
        {"", false},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Application::OpenURL(c.url), c.opened);
        if (c.opened) expected.push_back(c.url);
    }
    EXPECT_EQ(Application::openedLinks(), expected);
}

TEST_F(Services, SettingsChangeAtRunTimeAndResetWithANewEngine) {
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    Screen::sleepTimeout = 150;
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Application::platform(), RuntimePlatform::IPhonePlayer);
    Application::Reset();
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_EQ(Screen::sleepTimeout, Screen::SystemSetting);
    EXPECT_EQ(Application::persistentDataPath(), dataFolder());
}

TEST_F(Services, RandomRangesAreSeededAndBounded) {
    Random::InitState(7);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::Range(2.0f, 4.0f));
    Random::InitState(7);
    for (float f : first) EXPECT_EQ(Random::Range(2.0f, 4.0f), f);

    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int n = Random::Range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3) << "the upper end of an int range is excluded";
        sawLow |= n == 0;
        sawHigh |= n == 2;
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST_F(Services, WallClockFollowsTheFramesAndCanBeReplaced) {
    const auto start = WallClock::Now();
    RunFor(2.0);
    EXPECT_NEAR(std::chrono::duration<double>(WallClock::Now() - start).count(), 2.0, 1e-3);
    auto clock = std::make_unique<SimulatedClock>(Clock::TimePoint(std::chrono::seconds(1000)));
    engine().SetClock(std::move(clock));
    EXPECT_DOUBLE_EQ(WallClock::UnixSeconds(), 1000.0);
}
