/*
 * Runs the ad, cross-promotion and rating managers against the simulated SDK and checks when they
 * show something and when they let the caller go on. A test that needs a certain outcome installs
 * a SimulationProfile before it creates its manager, then moves time on with Seconds or Frames and
 * reads the simulator's counters. Callers are represented by a continuation that counts its runs.
 * The second fixture adds a countdown panel, whose cycle pauses the game and ends in a forced
 * interstitial.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/sdk/SimulatedCrossPromotion.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/services/AdsStateManager.h"
#include "game/services/AutoInterstiPanelUI.h"
#include "game/services/CrossPromoManager.h"
#include "game/services/NewRatingManager.h"
#include "tests/game_chapters/ChapterScene.h"

namespace chapter_tests {
namespace {

using engine::GameObject;
using game::MediationAdsManager;

class GameChaptersServices : public ChapterTest {
protected:
    // Runs of the continuation so far. Each test gets a new fixture and so starts at zero; the
    // table test resets it for every row.
    int calls = 0;
    // The function captures the fixture itself, so it must not be run after the test has ended.
    std::function<void()> Continuation() {
        return [this] { ++calls; };
    }
};

// ---- interstitials ----

TEST_F(GameChaptersServices, ContinuationRunsAtOnceWhenNoInterstitialIsShown) {
    struct Case {
        const char* what;
        bool initialised;
        bool ready;
        float cooldown;
        bool forced;
    };
    // Each row fails one condition for showing. The first two have an interstitial loaded, so it
    // is the manager's own flag that holds them back. The cool-down has no forced row because a
    // forced request ignores it.
    const Case cases[] = {
        {"ads not initialised", false, true, 0, false},
        {"ads not initialised, forced", false, true, 0, true},
        {"nothing loaded", true, false, 0, false},
        {"nothing loaded, forced", true, false, 0, true},
        {"cool-down not over", true, true, 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Sdk::UseProfile({});  // a fresh SDK: nothing loaded from the case before
        auto& ads = GameObject::Create(c.what).AddComponent<MediationAdsManager>();
        MediationAdsManager::instance = ads;
        ads.SetAreAdsInitialized(c.initialised);
        ads.SetInterstitialsCooldown(c.cooldown);
        if (c.ready) {
            // Start and load both take time, hence the frames after each. Without them the
            // cool-down row would find nothing loaded and pass for the wrong reason.
            engine::Sdk::mediation().Init("test-app-key", {engine::MediationAdUnit::Interstitial});
            Frames(25);
            engine::Sdk::mediation().LoadInterstitial();
            Frames(15);
        }
        const int shownBefore = Mediation().interstitialsShown();
        calls = 0;
        if (c.forced)
            ads.ForceShowInterstitialAds(Continuation());
        else
            ads.ShowInterstitialsAds(Continuation());
        EXPECT_EQ(calls, 1);
        // Longer than an interstitial stays open, so a second run caused by a late close would be
        // counted here.
        Seconds(5);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Mediation().interstitialsShown(), shownBefore);
        // The manager is removed before the next row creates its own, and the frame lets the
        // destruction take effect.
        engine::Destroy(ads.gameObject());
        Frames(1);
    }
}

TEST_F(GameChaptersServices, ContinuationWaitsForTheCloseAndRunsOnce) {
    auto& ads = ReadyAds();
    ads.ShowInterstitialsAds(Continuation());
    EXPECT_EQ(Mediation().interstitialsShown(), 1);
    EXPECT_EQ(calls, 0);
    // The simulated interstitial stays open for 3 s: it is still up after 2 s and closed after 4
    // s.
    Seconds(2);
    EXPECT_EQ(calls, 0);  // still on screen
    Seconds(2);
    EXPECT_EQ(calls, 1);
    Seconds(10);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(engine::Sdk::mediation().IsInterstitialReady());  // the close reloads
}

TEST_F(GameChaptersServices, ShowFailureReleasesTheCallerOnce) {
    engine::SimulationProfile profile;
    // Showing fails but loading keeps its default, so the request gets past the ready check and
    // fails later, in the SDK's answer. That is why the count is still 0 right after the call.
    profile.mediation.interstitial.defaultShow = engine::AdShowOutcome::Fail;
    engine::Sdk::UseProfile(profile);
    auto& ads = ReadyAds();
    ads.ForceShowInterstitialAds(Continuation());
    EXPECT_EQ(calls, 0);
    Seconds(1);
    EXPECT_EQ(calls, 1);
    Seconds(5);
    EXPECT_EQ(calls, 1);
}

// Both continuations run once. The second request finds nothing ready and runs its own at once,
// while the first one stays pending until its interstitial closes, within the 4 s waited below.
TEST_F(GameChaptersServices, SecondForcedRequestOnScreenReplacesTheFirstContinuation) {
    auto& ads = ReadyAds();
    int first = 0;
    ads.ForceShowInterstitialAds([&first] { ++first; });
    ads.ForceShowInterstitialAds(Continuation());  // nothing ready any more: runs at once
    EXPECT_EQ(calls, 1);
    Seconds(4);
    EXPECT_EQ(first, 1);
}

// The interstitial opens at about 2 s and closes at about 5 s. Counted from the close, the 90 s
// end at about 95 s, so the request at 94 s is refused and the check at 96 s passes. Counted from
// the show they would have ended at 92 s and the request at 94 s would have gone through.
TEST_F(GameChaptersServices, CooldownCountsFromTheCloseAndIsStrict) {
    auto& ads = ReadyAds();
    ads.SetInterstitialsCooldown(90);
    // Starts a cool-down by hand, so the two checks below differ only in whether they respect it.
    MediationAdsManager::s_lastInterstitialTime = static_cast<float>(engine::Time::realtimeSinceStartup());
    EXPECT_FALSE(ads.CanShowInterstitialNow());
    EXPECT_TRUE(ads.CanShowForcedInterstitialsAdsNow());
    ads.ForceShowInterstitialAds();  // restarts the cool-down too
    Seconds(4);                      // closed
    const double closedAt = MediationAdsManager::s_lastInterstitialTime;
    EXPECT_NEAR(closedAt, 2 + 3, 0.2);  // shown after the SDK's start and load, open for 3 s
    Seconds(closedAt + 89 - engine::Time::realtimeSinceStartup());
    ads.ShowInterstitialsAds(Continuation());  // 89 s after the close, 93 after the show
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Mediation().interstitialsShown(), 1);
    Seconds(2);
    EXPECT_TRUE(ads.CanShowInterstitialNow());
}

TEST_F(GameChaptersServices, LoadFailuresAreRetriedWithABackOff) {
    engine::SimulationProfile profile;
    // Two failures are listed; the third load falls back to the profile's default and succeeds.
    profile.mediation.interstitial.loads = {engine::AdLoadOutcome::NoFill, engine::AdLoadOutcome::NoFill};
    engine::Sdk::UseProfile(profile);
    GameObject::Create("MediationAds").AddComponent<MediationAdsManager>();
    engine::Sdk::mediation().Init("test-app-key", {engine::MediationAdUnit::Interstitial});
    Seconds(1.25);
    engine::Sdk::mediation().LoadInterstitial();  // fails after 0.5 s, retried 2 s later
    // Counted from the first load: it fails at 0.5 s and the second starts at 2.5 s, between the
    // checks at 2.4 and 2.6 s. That one fails at 3 s and the third starts at 7 s, between the
    // checks at 6.6 and 7.2 s.
    Seconds(2.4);
    EXPECT_EQ(Mediation().interstitialLoads(), 1);
    Seconds(0.2);
    EXPECT_EQ(Mediation().interstitialLoads(), 2);  // fails again, retried 4 s later
    Seconds(4.0);
    EXPECT_EQ(Mediation().interstitialLoads(), 2);
    Seconds(0.6);
    EXPECT_EQ(Mediation().interstitialLoads(), 3);
    Seconds(1);
    EXPECT_TRUE(engine::Sdk::mediation().IsInterstitialReady());
}

// The wait doubles from 2 s with each failure in a row and stops growing at 128 s.
TEST_F(GameChaptersServices, TheLoadBackOffStopsGrowingAtItsCap) {
    // The seventh failure is the first to wait 128 s. Two more are needed to show that the wait
    // stays there instead of going on to 256 and 512 s.
    constexpr int kFailures = 9;
    engine::SimulationProfile profile;
    profile.mediation.interstitial.loads.assign(kFailures, engine::AdLoadOutcome::NoFill);
    engine::Sdk::UseProfile(profile);
    GameObject::Create("MediationAds").AddComponent<MediationAdsManager>();
    engine::Sdk::mediation().Init("test-app-key", {engine::MediationAdUnit::Interstitial});
    Seconds(1.25);
    engine::Sdk::mediation().LoadInterstitial();
    const double waits[kFailures] = {2, 4, 8, 16, 32, 64, 128, 128, 128};
    double sinceLoad = 0;  // seconds since the latest load began
    for (int failures = 1; failures <= kFailures; ++failures) {
        SCOPED_TRACE(testing::Message() << "after failure " << failures);
        const double nextLoad = 0.5 + waits[failures - 1];  // each load fails after 0.5 s
        // Stops 0.1 s before the next load is due, less the time already spent since the latest
        // one. After the second failure that is 0.5 + 4 - 0.1 - 0.1 = 4.3 s.
        Seconds(nextLoad - 0.1 - sinceLoad);
        EXPECT_EQ(Mediation().interstitialLoads(), failures);
        Seconds(0.2);
        EXPECT_EQ(Mediation().interstitialLoads(), failures + 1);
        // The 0.2 s wait began 0.1 s before the new load, so 0.1 s of that load has already passed
        // when the next round starts.
        sinceLoad = 0.1;
    }
    // The listed failures are used up, so the tenth load succeeds.
    Seconds(1);
    EXPECT_TRUE(engine::Sdk::mediation().IsInterstitialReady());
}

TEST_F(GameChaptersServices, ServiceManagersKeepTheFirstInstanceAcrossScenes) {
    auto& first = GameObject::Create("Ads").AddComponent<MediationAdsManager>();
    // A Ref, since this component destroys itself as a duplicate and a plain reference would then
    // dangle.
    engine::Ref<MediationAdsManager> copy =
        GameObject::Create("Ads copy").AddComponent<MediationAdsManager>();
    auto& promo = GameObject::Create("Promo").AddComponent<game::CrossPromoManager>();
    auto& rating = GameObject::Create("Rating").AddComponent<game::NewRatingManager>();
    auto& state = GameObject::Create("AdsState").AddComponent<game::AdsStateManager>();
    Frames(1);
    EXPECT_EQ(MediationAdsManager::instance.get(), &first);
    EXPECT_EQ(game::CrossPromoManager::instance.get(), &promo);
    EXPECT_EQ(game::NewRatingManager::Instance.get(), &rating);
    EXPECT_EQ(game::AdsStateManager::instance.get(), &state);
    EXPECT_FALSE(copy);  // destroyed itself
    // The next scene is empty, so an instance that is still set after the load belongs to an
    // object that outlived its scene.
    engine::SceneManager::Register(4, "Next", [](engine::Scene&) {});
    engine::SceneManager::LoadScene(4);
    Frames(1);
    EXPECT_TRUE(MediationAdsManager::instance);
    EXPECT_TRUE(game::CrossPromoManager::instance);
    EXPECT_TRUE(game::NewRatingManager::Instance);
    EXPECT_TRUE(game::AdsStateManager::instance);
}

// ---- cross-promotion and rating ----

TEST_F(GameChaptersServices, CrossPromotionNeedsBothThePackageAndTheRemoteSwitch) {
    struct Case {
        const char* what;
        bool initSucceeds;
        bool remoteOn;
        bool force;
        // Popups expected on screen. For a request that is not forced, this is also the number of
        // show requests the package receives.
        int requests;
    };
    const Case cases[] = {
        {"remote record not arrived", true, false, false, 0},
        {"package failed", false, true, false, 0},
        {"both", true, true, false, 1},
        {"both, forced", true, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SimulationProfile profile;
        profile.crossPromotion.initSucceeds = c.initSucceeds;
        engine::Sdk::UseProfile(profile);
        auto& promo = GameObject::Create(c.what).AddComponent<game::CrossPromoManager>();
        game::CrossPromoManager::instance = promo;
        // The package answers its start-up with a delay, and the remote switch is delivered only
        // after that answer.
        Seconds(1);  // the package's answer
        if (c.remoteOn) promo.AfterMetadataGrabbing(true);
        promo.ShowCrossPromoPopUp(c.force);
        // The cast to a reference throws std::bad_cast if the SDK hands out another
        // implementation, so the test cannot go on with wrong counters.
        const auto& package =
            dynamic_cast<const engine::SimulatedCrossPromotion&>(engine::Sdk::crossPromotion());
        // A forced call puts the popup up without a show request: the forced row expects 0
        // requests and 1 popup, the unforced one 1 and 1.
        EXPECT_EQ(package.showRequests(), c.force ? 0 : c.requests);
        EXPECT_EQ(package.popupsShown(), c.requests);
        engine::Destroy(promo.gameObject());
        Frames(1);
    }
}

TEST_F(GameChaptersServices, AutomaticRatingRequestWaitsForTheRemoteSwitch) {
    auto& rating = GameObject::Create("Rating").AddComponent<game::NewRatingManager>();
    engine::PlayerPrefs::SetInt(game::NewRatingManager::kCumulatedPlaytimeKey, 10000);
    // Stored playtime and 200 s of waiting are not enough for the plain request, which opens no
    // link. The request that names Open_Store_Page goes through in the same state, and the list
    // then holds that single link.
    Seconds(200);
    rating.RequestGameRating();
    EXPECT_TRUE(engine::Application::openedLinks().empty());
    rating.RequestGameRating(game::RateUsBtnActionSettings{game::RateUsBtnActionType::Open_Store_Page});
    EXPECT_EQ(engine::Application::openedLinks(),
              std::vector<std::string>{"market://details?id=" + engine::Application::identifier()});
}

// ---- automatic interstitials ----

class GameChaptersAutoInterstitials : public GameChaptersServices {
protected:
    // The component sits on the canvas and not on the countdown panel, so hiding the panel does
    // not deactivate the object that runs the cycle.
    GameChaptersAutoInterstitials() {
        auto& canvas = GameObject::Create("AutoAdsCanvas");
        auto& panelObject = GameObject::Create("Countdown", &canvas.transform());
        panelObject.SetActive(false);
        auto& p = canvas.AddComponent<game::AutoInterstiPanelUI>();
        p._AutoAdsCountdownPanelObj = panelObject;
        p._adTimeFilledImage =
            GameObject::Create("Bar", &panelObject.transform()).AddComponent<engine::Image>();
        p._adTimeCounterText =
            GameObject::Create("Label", &panelObject.transform()).AddComponent<engine::Text>();
        panel = p;
    }
    bool PanelShown() const { return panel->_AutoAdsCountdownPanelObj->activeSelf(); }
    std::string Label() const { return panel->_adTimeCounterText->text(); }

    engine::Ref<game::AutoInterstiPanelUI> panel;
};

TEST_F(GameChaptersAutoInterstitials, CycleWaitsTheIntervalCountsDownPausedThenShowsAForcedInterstitial) {
    ReadyAds();
    panel->SetAutoShowAdsInterval(10);
    panel->LaunchAutoAdsSystem();
    Seconds(9.95);
    EXPECT_FALSE(PanelShown());
    Seconds(0.05);
    EXPECT_TRUE(PanelShown());
    // Game time stands still from here on, so the countdown has to run on unscaled time or it
    // would never reach zero.
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_EQ(Label(), "   AD IN 5 SECONDS");
    EXPECT_FLOAT_EQ(panel->_adTimeFilledImage->fillAmount(), 1);
    // 3.5 of the 5 s are left: the label drops the fraction and reads 3, while the bar keeps it,
    // 3.5 / 5 = 0.7.
    Seconds(1.5);
    EXPECT_EQ(Label(), "   AD IN 3 SECONDS");
    EXPECT_NEAR(panel->_adTimeFilledImage->fillAmount(), 0.7f, 1e-4);
    EXPECT_EQ(Mediation().interstitialsShown(), 0);
    // The full 5 s have now passed, and the interstitial is requested as the label reaches 0.
    Seconds(3.5);
    EXPECT_EQ(Label(), "   AD IN 0 SECONDS");
    EXPECT_EQ(Mediation().interstitialsShown(), 1);
    EXPECT_TRUE(PanelShown());  // until the interstitial is over
    // Covers the 3 s the interstitial is open. Its end hides the panel, restores the time scale
    // and resets the label and bar for the next cycle.
    Seconds(4);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(Label(), "   AD IN 5 SECONDS");
    EXPECT_FLOAT_EQ(panel->_adTimeFilledImage->fillAmount(), 0);
    Seconds(10);  // the next cycle, same interval
    EXPECT_TRUE(PanelShown());
}

// No interval is set, so the wait is the 90 s cool-down. The relaunch at 60 s starts it afresh,
// which puts the panel at 150 s after the first launch and not at 90 s.
TEST_F(GameChaptersAutoInterstitials, IntervalZeroTakesTheSavedCooldownAndARelaunchRestartsTheWait) {
    ReadyAds();
    panel->LaunchAutoAdsSystem();
    Seconds(60);
    panel->LaunchAutoAdsSystem();  // never more than one timer
    Seconds(89.95);
    EXPECT_FALSE(PanelShown());
    Seconds(0.05);
    EXPECT_TRUE(PanelShown());
}

// ReadyAds is not called here, so six intervals of 5 s pass with nothing to show. The unchanged
// time scale confirms that no countdown has paused the game.
TEST_F(GameChaptersAutoInterstitials, NoReadyInterstitialKeepsTheCycleWaiting) {
    panel->SetAutoShowAdsInterval(5);
    panel->LaunchAutoAdsSystem();
    Seconds(30);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(engine::Time::timeScale, 1);
}

}  // namespace
}  // namespace chapter_tests
