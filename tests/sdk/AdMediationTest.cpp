/*
 * Runs a simulated ad SDK through start-up, interstitials, rewarded video, banners and the ad log,
 * with gtest checking what a game would be told. The fixture turns SDK events into strings in one
 * shared list, so a single comparison covers which events came, in what order and with what
 * payload. Calls are answered in later steps, so a test makes a call, steps time until a condition
 * holds or a set time has passed, then reads the list. After UseProfile a test subscribes again
 * through WatchAll, because earlier subscriptions do not carry over to the new profile.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdk/SimulatedAdMediation.h"
#include "tests/sdk/SdkFixture.h"

namespace engine {
namespace {

using testing_support::SdkTest;

class AdMediationTest : public SdkTest {
protected:
    // Fetched at each call, not kept in a field, because a test may change profile midway.
    AdMediationSdk& sdk() { return Sdk::mediation(); }
    SimulatedAdMediation& simulated() { return Simulated<SimulatedAdMediation>(sdk()); }

    // Asks for all three ad units and steps until the SDK says it is up. ASSERT_TRUE needs a void
    // function and leaves just this helper, so after a timeout the calling test is marked failed
    // but still goes on.
    void Start() {
        bool done = false;
        sdk().initializationCompleted.Subscribe([&] { done = true; });
        sdk().Init("app-key",
                   {MediationAdUnit::RewardedVideo, MediationAdUnit::Interstitial, MediationAdUnit::Banner});
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }
    // Every event by name, in order, and the thread each came on.
    void WatchAll() {
        // The inner lambda takes its own copy of name, because it runs long after this helper and
        // its arguments are gone.
        auto on = [this](SdkEvent<>& e, std::string name) { e.Subscribe([this, name] { Seen(name); }); };
        on(sdk().interstitialReady, "ready");
        sdk().interstitialLoadFailed.Subscribe([this](SdkError e) { Seen("load failed: " + e.message); });
        on(sdk().interstitialOpened, "opened");
        on(sdk().interstitialShowSucceeded, "show succeeded");
        sdk().interstitialShowFailed.Subscribe([this](SdkError e) { Seen("show failed: " + e.message); });
        on(sdk().interstitialClosed, "closed");
        on(sdk().rewardedVideoAvailable, "available");
        on(sdk().rewardedVideoUnavailable, "unavailable");
        on(sdk().rewardedVideoOpened, "video opened");
        on(sdk().rewardedVideoStarted, "started");
        on(sdk().rewardedVideoEnded, "ended");
        // The placement is flattened into the event name, so placement, reward and amount are
        // checked along with the order: "rewarded Hints Reward x1".
        sdk().rewardedVideoRewarded.Subscribe([this](MediationPlacement p) {
            Seen("rewarded " + p.name + " " + p.rewardName + " x" + std::to_string(p.rewardAmount));
        });
        sdk().rewardedVideoShowFailed.Subscribe(
            [this](SdkError e) { Seen("video show failed: " + e.message); });
        on(sdk().rewardedVideoClosed, "video closed");
        on(sdk().bannerLoaded, "banner loaded");
        sdk().bannerLoadFailed.Subscribe([this](SdkError e) { Seen("banner failed: " + e.message); });
    }
    void Seen(const std::string& name) {
        events.push_back(name);
        // Sticky: once one event has come on another thread the flag stays set, even when a test
        // clears the list, so one check at the end covers the events before it.
        offMainThread = offMainThread || std::this_thread::get_id() != mainThread;
    }
    std::vector<std::string> events;
    std::thread::id mainThread = std::this_thread::get_id();
    bool offMainThread = false;
};

// An Init with an empty key must log the problem, leave the SDK stopped and still let a later Init
// succeed. The two seconds give a wrongly accepted start time to finish. Three ad units at the end
// show that the one from the refused call was not added to those from Start.
TEST_F(AdMediationTest, SetUpIsKeptInOrderAndInitWantsAnAppKey) {
    sdk().SetMetaData("first_key", "false");
    sdk().SetMetaData("second_key", "ALL");
    sdk().SetNetworkStateTracking(true);
    sdk().SetConsent(true);
    sdk().Init("", {MediationAdUnit::Interstitial});
    EXPECT_TRUE(Log::Contains("the app key is empty"));
    RunFor(2);
    EXPECT_FALSE(simulated().initialized());
    Start();
    const std::vector<std::pair<std::string, std::string>> expected{{"first_key", "false"},
                                                                    {"second_key", "ALL"}};
    EXPECT_EQ(simulated().metaData(), expected);
    EXPECT_TRUE(simulated().networkStateTracking());
    EXPECT_EQ(simulated().consent(), true);
    EXPECT_EQ(simulated().appKey(), "app-key");
    EXPECT_EQ(simulated().adUnits().size(), 3u);
}

TEST_F(AdMediationTest, InterstitialsFollowTheProfileLoadByLoadAndShowByShow) {
    struct Case {
        const char* profile;
        // Loads that must fail before one succeeds; both an earlier and a later success fail the
        // test.
        int failedLoadsFirst;
        std::vector<std::string> firstShow;
    };
    const Case cases[] = {
        {"default", 0, {"opened", "show succeeded", "closed"}},
        {"ads-flaky", 3, {"show failed: the ad failed to show"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        UseProfile(c.profile);
        events.clear();
        WatchAll();
        EXPECT_FALSE(sdk().IsInterstitialReady());
        Start();
        // Each load must add exactly one event, so after attempt n the list holds n + 1. With
        // ads-flaky, attempts 0, 1 and 2 fail and attempt 3 brings "ready", leaving four events; a
        // fifth attempt would trip the ASSERT_LE.
        for (int attempt = 0; !sdk().IsInterstitialReady(); ++attempt) {
            ASSERT_LE(attempt, c.failedLoadsFirst);
            sdk().LoadInterstitial();
            ASSERT_TRUE(StepUntil([&] { return events.size() == static_cast<std::size_t>(attempt) + 1; }));
        }
        EXPECT_EQ(events.size(), static_cast<std::size_t>(c.failedLoadsFirst) + 1);
        EXPECT_EQ(events.back(), "ready");
        events.clear();
        sdk().ShowInterstitial("");
        // The ad is used up inside the call, before any event arrives, and also when the show is
        // going to fail.
        EXPECT_FALSE(sdk().IsInterstitialReady());
        // Longer than an interstitial stays open, so the close event is in the list too.
        RunFor(6);
        EXPECT_EQ(events, c.firstShow);
        EXPECT_FALSE(offMainThread);
    }
}

// Brackets the open time of about three seconds: still showing at 2.9, closed by 3.1. The show
// used up the loaded ad, so a second show without a new load fails one step later.
TEST_F(AdMediationTest, AShownInterstitialStaysOpenForItsTime) {
    Start();
    WatchAll();
    sdk().LoadInterstitial();
    ASSERT_TRUE(StepUntil([&] { return sdk().IsInterstitialReady(); }));
    sdk().ShowInterstitial("");
    RunFor(2.9);
    EXPECT_TRUE(simulated().fullScreenAdShowing());
    EXPECT_NE(events.back(), "closed");
    RunFor(0.2);
    EXPECT_EQ(events.back(), "closed");
    sdk().ShowInterstitial("");
    Step();
    EXPECT_EQ(events.back(), "show failed: no ad is ready to show");
}

// The reward comes after "ended" and before "video closed". A skipped video gives neither "ended"
// nor a reward, yet still closes. A show that fails raises its failure alone, without
// "unavailable".
TEST_F(AdMediationTest, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* profile;
        std::vector<std::string> show;
    };
    const Case cases[] = {
        {"default",
         {"unavailable", "video opened", "started", "ended", "rewarded Hints Reward x1", "video closed"}},
        {"rewarded-skipped", {"unavailable", "video opened", "started", "video closed"}},
        {"ads-flaky", {"video show failed: the ad failed to show"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        UseProfile(c.profile);
        events.clear();
        WatchAll();
        Start();
        // A load may fail, so it is repeated until a video is there. Any event counts as the
        // answer to a load, and clearing the list leaves just the events of the show to compare.
        while (!sdk().IsRewardedVideoAvailable()) {
            sdk().LoadRewardedVideo();
            ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
            events.clear();
        }
        sdk().ShowRewardedVideo("Hints");
        RunFor(4);
        EXPECT_EQ(events, c.show);
    }
}

// The list follows arrival, not call order: the show is asked for last but its failure comes
// first, ahead of both load failures. Before the start, a show reports a missing ad while a load
// reports the missing initialisation.
TEST_F(AdMediationTest, LoadsFailBeforeTheStartAndARewardedVideoNotLoadedFailsToShow) {
    WatchAll();
    sdk().LoadInterstitial();
    sdk().LoadBanner(MediationBannerSize::Smart(), MediationBannerPosition::Top);
    sdk().ShowRewardedVideo("");
    RunFor(1);
    EXPECT_EQ(events, (std::vector<std::string>{"video show failed: no ad is ready to show",
                                                "load failed: the SDK is not initialised",
                                                "banner failed: the SDK is not initialised"}));
}

TEST_F(AdMediationTest, BannerShowsWhereAskedHidesAndIsDestroyed) {
    UseProfile("ads-flaky");  // two failed banner loads first
    WatchAll();
    Start();
    MediationBannerSize size = MediationBannerSize::Smart();
    size.adaptive = true;
    // Passes 0 and 1 fail and pass 2 loads, so the list grows to 1, 2 and then 3 events.
    for (int i = 0; i < 3; ++i) {
        sdk().LoadBanner(size, MediationBannerPosition::Bottom);
        ASSERT_TRUE(StepUntil([&] { return events.size() == static_cast<std::size_t>(i) + 1; }));
    }
    EXPECT_EQ(events, (std::vector<std::string>{"banner failed: network error",
                                                "banner failed: network error", "banner loaded"}));
    // A loaded banner is on screen without a call to DisplayBanner.
    EXPECT_TRUE(simulated().bannerVisible());
    EXPECT_EQ(simulated().bannerPosition(), MediationBannerPosition::Bottom);
    EXPECT_TRUE(simulated().bannerSize().adaptive);
    // Hiding and displaying act inside the call, with no step between, and raise no event: the
    // count is still three at the end.
    sdk().HideBanner();
    EXPECT_FALSE(simulated().bannerVisible());
    sdk().DisplayBanner();
    EXPECT_TRUE(simulated().bannerVisible());

    // Destroyed before any step, so the load is still waiting for its answer when the banner goes.
    sdk().LoadBanner(size, MediationBannerPosition::Top);
    sdk().DestroyBanner();
    RunFor(1);
    EXPECT_EQ(events.size(), 3u);  // the destroyed banner's answer is dropped
    EXPECT_FALSE(simulated().bannerVisible());
}

// Everything that came before the player, in order, with how it ended; the log is the run's, so a new profile
// keeps what was recorded before it.
TEST_F(AdMediationTest, TheAdLogRecordsWhatCameOnScreenAndHowItEnded) {
    // Refused before the start so that the first log line reads "without consent".
    sdk().SetConsent(false);
    Start();
    sdk().LoadInterstitial();
    sdk().LoadRewardedVideo();
    sdk().LoadBanner(MediationBannerSize::Smart(), MediationBannerPosition::Bottom);
    // The banner is not part of the condition, but the expected log needs it to be on screen
    // before the HideBanner below.
    ASSERT_TRUE(StepUntil([&] { return sdk().IsInterstitialReady() && sdk().IsRewardedVideoAvailable(); }));
    sdk().HideBanner();
    sdk().HideBanner();  // hidden already: nothing new
    sdk().DisplayBanner();
    sdk().ShowInterstitial("");
    // Longer than the three seconds an ad is open, so its closing is logged before the next show.
    RunFor(3.5);
    sdk().ShowInterstitial("");  // nothing loaded
    Step();
    sdk().ShowRewardedVideo("Hints");
    RunFor(3.5);
    // Makes the second video end unwatched: the log gets "closed before its reward" where the
    // first video has a reward line and a plain close.
    simulated().SetRewardedVideoWatched(false);
    sdk().LoadRewardedVideo();
    ASSERT_TRUE(StepUntil([&] { return sdk().IsRewardedVideoAvailable(); }));
    sdk().ShowRewardedVideo("Hints");
    RunFor(3.5);
    sdk().DestroyBanner();
    sdk().DestroyBanner();  // gone already
    UseProfile("default");
    std::vector<std::string> lines;
    for (const AdRecord& r : Sdk::system().adLog().records())
        lines.push_back(r.what() + (r.detail.empty() ? "" : " " + r.detail));
    // Loading a full-screen ad leaves no line, while a banner is logged as shown once it has
    // loaded.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "mediation started without consent", "mediation-banner shown at bottom",
                         "mediation-banner hidden at bottom", "mediation-banner shown at bottom",
                         "interstitial shown", "interstitial closed",
                         "interstitial failed (no ad is ready to show)", "rewarded-video shown",
                         "rewarded-video rewarded Reward 1", "rewarded-video closed", "rewarded-video shown",
                         "rewarded-video closed before its reward", "mediation-banner destroyed at bottom"}));
}

}  // namespace
}  // namespace engine
