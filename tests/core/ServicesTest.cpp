#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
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
        {"https://user:secret@example.invalid/", false},
        {"https://user@example.invalid/", false},
        {"https:example.invalid", false},
        {"https:\\\\example.invalid", false},
        {"https:/example.invalid", false},
        {"https://%00/", false},
        {"https:///path", false},
        {"https://example.invalid:99999/", false},
        {"market://details?id=com.example.game", true},
        {"market:details?id=com.example.game", false},
        {"market://", false},
        {"itms-apps://user:secret@apps.apple.com/app/id1", false},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Application::OpenURL(c.url), c.opened);
        if (c.opened) expected.push_back(c.url);
    }
    EXPECT_EQ(Application::openedLinks(), expected);
}

// A refused link is told as a warning that names it, without what could be a secret, and says why.
TEST_F(Services, ARefusedLinkIsToldWithItsReasonAndWithoutItsUserNameOrPassword) {
    const struct {
        const char* link;
        const char* shown;
        const char* why;
    } cases[] = {
        {"https://user:secret@example.invalid/page", "\"https://example.invalid/page\"",
         "user name or a password"},
        {"javascript:alert(1)", "\"javascript:alert(1)\"", "does not start with a scheme"},
        {"file:///etc/passwd", "\"file:///etc/passwd\"", "its scheme is file"},
        {"https://example.invalid/a b", "\"https://example.invalid/a b\"", "blank or a control character"},
        {"https://%00/", "\"https://%00/\"", "malformed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        Log::Clear();
        EXPECT_FALSE(Application::OpenURL(c.link));
        const auto entries = Log::Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].level, LogLevel::Warning);
        EXPECT_NE(entries[0].message.find(std::string("Refused to open the link ") + c.shown),
                  std::string::npos)
            << entries[0].message;
        EXPECT_NE(entries[0].message.find(c.why), std::string::npos) << entries[0].message;
        EXPECT_EQ(entries[0].message.find("secret"), std::string::npos) << entries[0].message;
    }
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
