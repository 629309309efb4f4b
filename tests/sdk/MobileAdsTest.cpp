/*
 * Drives the simulated ads SDK frame by frame through its start, app-open and banner ads,
 * app-state reports and the ad log. Answers and ad events arrive while frames are stepped, not
 * inside the call that asked for them, so a test subscribes first, calls, then steps until the
 * handlers have run. The profile decides which loads and shows succeed. Choosing one puts new SDKs
 * in place, so the start has to be made again before anything is loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/sdk/SimulatedMobileAds.h"
#include "tests/sdk/SdkFixture.h"

namespace engine {
namespace {

using testing_support::SdkTest;

class MobileAdsTest : public SdkTest {
protected:
    // A failed ASSERT here returns from this helper alone: the test is marked as failed, but its
    // body runs on.
    void Start() {
        bool ready = false;
        Sdk::ads().Initialize([&] { ready = true; });
        ASSERT_TRUE(StepUntil([&] { return ready; }));
    }
    // Loads one app-open ad and returns it, or records the error.
    std::shared_ptr<AppOpenAd> Load(std::string* error = nullptr, std::string_view unit = "unit") {
        bool done = false;
        std::shared_ptr<AppOpenAd> ad;
        Sdk::ads().LoadAppOpenAd(unit, {}, [&](std::shared_ptr<AppOpenAd> loaded, std::optional<SdkError> e) {
            done = true;
            ad = std::move(loaded);
            // Written only on failure, so the caller's string stays empty after a good load and
            // can be compared with an expected outcome of "".
            if (error && e) *error = e->message;
        });
        // An EXPECT, because gtest's ASSERT macros return void and this method returns the ad. If
        // the wait runs out, the result is a null ad.
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return ad;
    }
    // Records every event of an ad, by name.
    void Watch(AppOpenAd& ad) {
        ad.fullScreenOpened.Subscribe([this] { events.push_back("opened"); });
        ad.impressionRecorded.Subscribe([this] { events.push_back("impression"); });
        ad.paid.Subscribe([this](AdValue v) { events.push_back("paid " + v.currencyCode); });
        ad.clicked.Subscribe([this] { events.push_back("clicked"); });
        ad.fullScreenClosed.Subscribe([this] { events.push_back("closed"); });
        ad.fullScreenFailed.Subscribe([this](SdkError e) { events.push_back("failed: " + e.message); });
    }
    // Filled by the handlers of Watch in the order they run. It is not cleared between ads, so two
    // watched ads in one test would share the list.
    std::vector<std::string> events;
};

TEST_F(MobileAdsTest, StartsOnceAfterItsDelayAndAnswersLateCallersToo) {
    int answers = 0;
    Sdk::ads().Initialize([&] { ++answers; });
    Sdk::ads().Initialize([&] { ++answers; });
    // The start falls between 0.45 and 0.55 seconds, and both callers that asked before it are
    // answered by that one start.
    RunFor(0.45);
    EXPECT_FALSE(Sdk::ads().isInitialized());
    RunFor(0.1);
    EXPECT_TRUE(Sdk::ads().isInitialized());
    EXPECT_EQ(answers, 2);
    Sdk::ads().Initialize([&] { ++answers; });
    // A caller who comes after the start is not answered inside its own call either: the count
    // stays at 2 until the next frame makes it 3.
    EXPECT_EQ(answers, 2);
    Step();
    EXPECT_EQ(answers, 3);
}

TEST_F(MobileAdsTest, AppOpenLoadsFollowTheProfileAttemptByAttempt) {
    struct Case {
        const char* profile;
        std::vector<std::string> outcomes;  // "" for an ad
    };
    // One entry for each load attempt, in order. With "ads-flaky" the first two loads fail for
    // different reasons and the third and fourth bring an ad.
    const Case cases[] = {
        {"default", {"", "", ""}},
        {"ads-no-fill", {"no fill", "no fill", "no fill"}},
        {"ads-flaky", {"network error", "no fill", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        UseProfile(c.profile);
        Start();
        for (const std::string& expected : c.outcomes) {
            std::string error;
            // The error string is new for each attempt, as a good load would leave the text of an
            // earlier failure in it.
            const auto ad = Load(&error);
            EXPECT_EQ(error, expected);
            EXPECT_EQ(ad != nullptr, expected.empty());
        }
    }
}

TEST_F(MobileAdsTest, LoadsFailBeforeTheStartWithoutAUnitAndOffline) {
    std::string error;
    EXPECT_EQ(Load(&error), nullptr);
    EXPECT_EQ(error, "the SDK is not initialised");
    Start();
    EXPECT_EQ(Load(&error, ""), nullptr);
    EXPECT_EQ(error, "invalid request: empty ad unit id");
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Load(&error), nullptr);
    EXPECT_EQ(error, "network error: no internet connection");
    // The three refused loads are counted too: the one before the start, the one without a unit
    // and the one offline.
    EXPECT_EQ(Simulated<SimulatedMobileAds>(Sdk::ads()).appOpenLoadRequests(), 3);
}

TEST_F(MobileAdsTest, AShownAppOpenAdOpensAndClosesAfterItsTimeOnce) {
    Start();
    const auto ad = Load();
    ASSERT_NE(ad, nullptr);
    Watch(*ad);
    EXPECT_TRUE(ad->CanShowAd());
    ad->Show();
    // The ad is used up as soon as Show is called, a frame before its opening is reported.
    EXPECT_FALSE(ad->CanShowAd());
    EXPECT_TRUE(events.empty());
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid USD"}));
    // The closing comes about 3 seconds after the opening: not yet at 2.9, but there at 3.1.
    RunFor(2.9);
    EXPECT_EQ(events.size(), 3u);
    RunFor(0.2);
    EXPECT_EQ(events.back(), "closed");
    // A second show of the same ad is answered with a failure event in the next frame, not by an
    // exception or by silence.
    ad->Show();
    Step();
    EXPECT_EQ(events.back(), "failed: no ad is ready to show");
}

TEST_F(MobileAdsTest, AppOpenAdExpiresFourHoursAfterLoadingAndFailsAShowByProfile) {
    UseProfile("ads-flaky");  // two failed loads, then a first show that fails
    Start();
    Load();
    Load();
    const auto ad = Load();
    ASSERT_NE(ad, nullptr);
    Watch(*ad);
    ad->Show();
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"failed: the ad failed to show"}));

    // The failed show used up the first ad, so the expiry is checked on the fourth load, which the
    // profile lets through.
    const auto fresh = Load();
    ASSERT_NE(fresh, nullptr);
    auto& clock = dynamic_cast<SimulatedClock&>(engine().clock());
    // The clock is moved by hand with no frame in between, so the age is exact: at 3:59:59 the ad
    // can be shown, at 4:00:00 it cannot. The cast to a reference throws if the engine runs on
    // another kind of clock.
    clock.Set(clock.Now() + std::chrono::hours(4) - std::chrono::seconds(1));
    EXPECT_TRUE(fresh->CanShowAd());
    clock.Set(clock.Now() + std::chrono::seconds(1));
    EXPECT_FALSE(fresh->CanShowAd());
}

TEST_F(MobileAdsTest, BannerViewsSitWhereTheyWereMadeAndShowWhatTheyLoad) {
    Start();
    const AdPosition positions[] = {AdPosition::Top,      AdPosition::Bottom,     AdPosition::TopLeft,
                                    AdPosition::TopRight, AdPosition::BottomLeft, AdPosition::BottomRight,
                                    AdPosition::Center};
    for (AdPosition position : positions) {
        SCOPED_TRACE(static_cast<int>(position));
        auto view = Sdk::ads().CreateBannerView("banner-unit", AdSize::Banner(), position);
        int loaded = 0, impressions = 0;
        view->loaded.Subscribe([&] { ++loaded; });
        view->impressionRecorded.Subscribe([&] { ++impressions; });
        EXPECT_EQ(view->position(), position);
        EXPECT_FALSE(view->isVisible());
        view->LoadAd({});
        // Waits for both events, as the view is expected on screen once it has loaded and its
        // impression is recorded.
        ASSERT_TRUE(StepUntil([&] { return loaded > 0 && impressions > 0; }));
        EXPECT_TRUE(view->isVisible());
        view->Hide();
        EXPECT_FALSE(view->isVisible());
        view->Show();
        EXPECT_TRUE(view->isVisible());
        view->Destroy();
        // A load on a destroyed view has no effect. The second of engine time gives a late answer
        // room to arrive, which would raise the count above 1.
        view->LoadAd({});
        RunFor(1);
        EXPECT_FALSE(view->isVisible());
        EXPECT_EQ(loaded, 1);
    }
}

TEST_F(MobileAdsTest, BannerLoadFailuresFollowTheProfile) {
    struct Case {
        const char* profile;
        std::vector<bool> loads;
    };
    // Banners follow the profile in their own way: "ads-flaky" fails one banner load, where it
    // fails two app-open loads.
    const Case cases[] = {
        {"default", {true, true}}, {"ads-no-fill", {false, false}}, {"ads-flaky", {false, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        UseProfile(c.profile);
        Start();
        auto view = Sdk::ads().CreateBannerView("banner-unit", AdSize::Banner(), AdPosition::Bottom);
        std::vector<bool> seen;
        view->loaded.Subscribe([&] { seen.push_back(true); });
        view->loadFailed.Subscribe([&](SdkError) { seen.push_back(false); });
        for (std::size_t i = 0; i < c.loads.size(); ++i) {
            view->LoadAd({});
            // One answer is awaited before the next load, so the entry at index i belongs to
            // attempt i.
            ASSERT_TRUE(StepUntil([&] { return seen.size() == i + 1; }));
        }
        EXPECT_EQ(seen, c.loads);
    }
}

TEST_F(MobileAdsTest, StateNotifierReportsEachMoveBetweenForegroundAndBackground) {
    std::vector<AppState> states;
    Sdk::ads().appStateChanged.Subscribe([&](AppState s) { states.push_back(s); });
    Step();
    engine().SetApplicationPaused(true);
    // The move is reported by the next frame, not by the pause call itself.
    EXPECT_TRUE(states.empty());
    Step();
    // Pausing while already paused is no move and adds no report, so the two pauses and one resume
    // give two states.
    engine().SetApplicationPaused(true);
    Step();
    engine().SetApplicationPaused(false);
    Step(2, Engine::kDefaultDelta);
    EXPECT_EQ(states, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
}

// An app-open ad's show and how it ended, a banner view coming on screen, hidden and destroyed where it sits.
TEST_F(MobileAdsTest, TheAdLogRecordsWhatCameOnScreenAndHowItEnded) {
    Start();
    const auto ad = Load();
    ASSERT_NE(ad, nullptr);
    ad->Show();
    // Longer than the 3 seconds or so that the ad stays up, so its closing is on record before the
    // second show.
    RunFor(3.5);
    ad->Show();  // shown once already
    Step();
    auto view = Sdk::ads().CreateBannerView("banner-unit", AdSize::Banner(), AdPosition::TopRight);
    view->Hide();  // nothing loaded: nothing to hide
    // Without a loaded ad, showing leaves no record either. The first banner line comes from the
    // load below.
    view->Show();
    view->LoadAd({});
    RunFor(1);
    view->Hide();
    view->Show();
    view->Destroy();
    view->Destroy();
    auto never = Sdk::ads().CreateBannerView("banner-unit", AdSize::Banner(), AdPosition::Bottom);
    never->Destroy();  // never on screen
    std::vector<std::string> lines;
    for (const AdRecord& r : Sdk::system().adLog().records())
        lines.push_back(r.what() + (r.detail.empty() ? "" : " " + r.detail));
    // Seven records: three for the app-open ad and four for the first view. The second Destroy
    // adds none, nor does the view that never came on screen.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "app-open shown", "app-open closed", "app-open failed (no ad is ready to show)",
                         "banner shown at top right", "banner hidden at top right",
                         "banner shown at top right", "banner destroyed at top right"}));
}

}  // namespace
}  // namespace engine
