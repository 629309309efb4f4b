#include "game/services/MediationAdsManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/SimulatedAdMediation.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/AdsStateManager.h"
#include "game/services/Settings.h"
#include "game/services/TextDecryptor.h"
#include "tests/sdk/SdkFixture.h"

using engine::Sdk;
using game::MediationAdsManager;

namespace {

class MediationAds : public testing_support::SdkTest {
protected:
    MediationAds() {
        EXPECT_TRUE(game::Settings::Load(game::Settings::DefaultFile(NORVASK_SOURCE_DIR)).ok());
        MediationAdsManager::s_lastInterstitialTime = 0;
        engine::PlayerPrefs::Reopen();
    }
    ~MediationAds() override { engine::PlayerPrefs::Close(); }

    static engine::SimulatedAdMediation& sdk() {
        return Simulated<engine::SimulatedAdMediation>(Sdk::mediation());
    }
    MediationAdsManager& Make(bool debug = false) {
        auto& m = engine::GameObject::Create("MediationAdsManager").AddComponent<MediationAdsManager>();
        m._debugMediationIntegration = debug;
        Step();
        return m;
    }
    // The consent flag a manager made now tells the SDK when it starts (none when it told nothing).
    std::optional<bool> ConsentToldAtStart() {
        auto& m = Make();
        m.InitMediationAds();
        const std::optional<bool> told = sdk().consent();
        engine::Destroy(m.gameObject());
        Step();
        return told;
    }
    // Started through InitMediationAds, with both full-screen ads loaded and no cool-down.
    MediationAdsManager& Started() {
        auto& m = Make();
        m.SetInterstitialsCooldown(0);
        m.InitMediationAds();
        EXPECT_TRUE(StepUntil([&] {
            return m.AreAdsInitialized() && m.IsInterstitialAdAvailable() && m.IsRewardedVideoAdReady();
        }));
        return m;
    }
    static std::string BuiltInKey() {
        return game::TextDecryptor::Decrypt(game::Settings::Current().mediationAppKey()).value_or("");
    }
};

TEST_F(MediationAds, StartWritesTheRegulationDataInOrderThenStartsWithTheDecipheredKey) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "integration debugging" : "plain");
        Sdk::UseProfile({});
        engine::Log::Clear();
        auto& m = Make(debug);
        m.InitMediationAds();
        m.InitMediationAds();  // a second call while starting does nothing
        std::vector<std::pair<std::string, std::string>> expected;
        for (const auto& entry : MediationAdsManager::RegulationMetaData())
            expected.emplace_back(entry.key, entry.value);
        expected.emplace_back("do_not_sell", "false");
        expected.emplace_back("is_child_directed", "false");
        if (debug) expected.emplace_back("is_test_suite", "enable");
        EXPECT_EQ(sdk().metaData(), expected);
        EXPECT_EQ(expected.front(), (std::pair<std::string, std::string>{"AdColony_COPPA", "false"}));
        EXPECT_TRUE(sdk().networkStateTracking());
        EXPECT_EQ(sdk().initCalls(), 1);
        ASSERT_FALSE(BuiltInKey().empty());
        EXPECT_EQ(sdk().appKey(), BuiltInKey());
        using Unit = engine::MediationAdUnit;
        EXPECT_EQ(sdk().adUnits(),
                  (std::vector<Unit>{Unit::RewardedVideo, Unit::Interstitial, Unit::Banner}));
        EXPECT_TRUE(m.IsInitializing());
        EXPECT_TRUE(StepUntil([&] { return m.AreAdsInitialized(); }));
        EXPECT_FALSE(m.IsInitializing());
        Step(60);
        EXPECT_TRUE(m.IsInterstitialAdAvailable());
        EXPECT_TRUE(m.IsRewardedVideoAdReady());
        EXPECT_EQ(sdk().bannerLoads(), 0);  // not wanted at the start
        EXPECT_EQ(sdk().integrationChecks(), debug ? 1 : 0);
        EXPECT_EQ(sdk().testSuiteLaunches(), debug ? 1 : 0);
        for (const auto& entry : engine::Log::Entries())
            EXPECT_EQ(entry.message.find(BuiltInKey()), std::string::npos) << entry.message;
        engine::Destroy(m.gameObject());
        Step();
    }
}

TEST_F(MediationAds, TheRemoteKeyIsUsedWhenTheSavedStateSaysSoAndAnEmptyOneFallsBack) {
    struct Case {
        const char* what;
        bool remote;
        std::string key;
        bool builtIn;
    };
    const Case cases[] = {
        {"built-in", false, "remote-key", true},
        {"remote", true, "remote-key", false},
        {"remote but empty", true, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sdk::UseProfile({});
        auto& state = engine::GameObject::Create("AdsStateManager").AddComponent<game::AdsStateManager>();
        // Ads off: the record sets the key fields and starts nothing.
        game::AdsMetaData adsOff;
        adsOff.InitAdsWhenStatePrefIsSaved = true;
        adsOff.InterstitialCoolDown = 90;
        adsOff.intelCoreI9 = c.remote;
        adsOff.alienWareArm = c.key;
        state.AfterMetadataGrabbing(adsOff);
        auto& m = Make();
        m.InitMediationAds();
        EXPECT_EQ(sdk().appKey(), c.builtIn ? BuiltInKey() : c.key);
        engine::Destroy(m.gameObject());
        engine::Destroy(state.gameObject());
        Step();
    }
}

// The consent flag is the user's answer, never a constant.
TEST_F(MediationAds, TheConsentFlagFollowsTheAnswerTheConsentFlowLeft) {
    struct Case {
        const char* what;
        const char* purposeConsents;  // nullptr: nothing recorded
        bool askPlatform;             // the platform learns that no consent is required
        bool given;
    };
    const Case cases[] = {
        {"nothing known, nothing answered", nullptr, false, false},
        {"consent not required", nullptr, true, true},
        {"purposes accepted", "1111111111", false, true},
        {"purposes refused", "0000000000", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sdk::UseProfile({});
        engine::PlayerPrefs::DeleteAll();
        if (c.purposeConsents) engine::PlayerPrefs::SetString("IABTCF_PurposeConsents", c.purposeConsents);
        if (c.askPlatform) {
            Sdk::consent().RequestConsentInfoUpdate({}, {});
            Step(60);
        }
        EXPECT_EQ(ConsentToldAtStart(), std::optional<bool>(c.given));
    }
}

// The consent platform records the form's answer as a phone's does, and that record is what the SDK hears: a
// refusal in the form is no consent, whatever the platform's status says.
TEST_F(MediationAds, TheConsentFormsAnswerReachesTheSdksFlag) {
    struct Case {
        const char* profile;
        bool given;
    };
    for (const Case& c : {Case{"consent-required-accept", true}, Case{"consent-required-reject", false}}) {
        SCOPED_TRACE(c.profile);
        UseProfile(c.profile);
        engine::PlayerPrefs::DeleteAll();
        Sdk::consent().Reset();
        bool answered = false;
        Sdk::consent().RequestConsentInfoUpdate({}, [&](std::optional<engine::SdkError>) {
            Sdk::consent().LoadAndShowConsentFormIfRequired(
                [&](std::optional<engine::SdkError>) { answered = true; });
        });
        ASSERT_TRUE(StepUntil([&] { return answered; }));
        ASSERT_EQ(Sdk::consent().consentStatus(), engine::ConsentStatus::Obtained);
        EXPECT_EQ(ConsentToldAtStart(), std::optional<bool>(c.given));
    }
}

TEST_F(MediationAds, RewardedVideoReportsItsOutcomeOnceAndIsAlwaysReloaded) {
    struct Case {
        const char* what;
        const char* profile;
        std::vector<bool> results;  // what the caller hears
    };
    const Case cases[] = {
        {"watched", R"({})", {true}},
        {"closed before the reward", R"({"mediation": {"rewardedVideoWatched": false}})", {}},
        {"show failed", R"({"mediation": {"rewarded": {"shows": ["fail"]}}})", {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseProfileText(c.profile);
        auto& m = Started();
        const int loads = sdk().rewardedLoads();
        std::vector<bool> heard;
        m.ShowRewardedVideoForAReward([&heard](bool rewarded) { heard.push_back(rewarded); });
        EXPECT_TRUE(heard.empty());  // nothing before the video's outcome
        Step(60 * 5);
        EXPECT_EQ(heard, c.results);
        EXPECT_EQ(sdk().rewardedLoads(), loads + 1);
        EXPECT_TRUE(StepUntil([&] { return m.IsRewardedVideoAdReady(); }));
        engine::Destroy(m.gameObject());
        Step();
    }
}

TEST_F(MediationAds, RewardedVideoAnswersFalseAtOnceWhenNoneCanBeShown) {
    auto& m = Make();
    std::vector<bool> heard;
    auto record = [&heard](bool rewarded) { heard.push_back(rewarded); };
    m.ShowRewardedVideoForAReward(record);  // not started
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(sdk().rewardedLoads(), 0);
    m.SetAreAdsInitialized(true);  // started, nothing loaded yet
    m.ShowRewardedVideoForAReward(record);
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
    EXPECT_EQ(sdk().rewardedLoads(), 1);
    m.ShowRewardedVideoForAReward(nullptr);  // no caller at all
    EXPECT_EQ(heard.size(), 2u);
}

// A forced request while an interstitial is on screen may find a second one loaded; the caller it displaces
// still hears back, once.
TEST_F(MediationAds, EveryInterstitialContinuationRunsExactlyOnce) {
    auto& m = Started();
    int first = 0;
    int second = 0;
    m.ForceShowInterstitialAds([&first] { ++first; });
    m.LoadInterstitialIfNeeded();
    ASSERT_TRUE(StepUntil([&] { return m.IsInterstitialAdAvailable(); }, 2));
    ASSERT_TRUE(sdk().fullScreenAdShowing());
    m.ForceShowInterstitialAds([&second] { ++second; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    Step(60 * 5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// The manager outlives the scenes; what a gone scene asked for must not run against the next one.
TEST_F(MediationAds, CallersOfASceneThatHasGoneAreDropped) {
    auto& m = Started();
    engine::SceneManager::Register(7, "Next", [](engine::Scene&) {});
    int interstitialDone = 0;
    std::vector<bool> heard;
    m.ShowInterstitialsAds([&interstitialDone] { ++interstitialDone; });
    engine::SceneManager::LoadScene(7);
    Step(60 * 5);
    EXPECT_EQ(interstitialDone, 0);
    ASSERT_TRUE(StepUntil([&] { return m.IsRewardedVideoAdReady(); }));
    m.ShowRewardedVideoForAReward([&heard](bool rewarded) { heard.push_back(rewarded); });
    engine::SceneManager::LoadScene(7);
    Step(60 * 5);
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(MediationAdsManager::instance);  // still there, and still serving the new scene
    m.ShowInterstitialsAds([&interstitialDone] { ++interstitialDone; });
    Step(60 * 5);
    EXPECT_EQ(interstitialDone, 1);
}

TEST_F(MediationAds, TheAdaptiveBannerLoadsAtTheSavedPositionAndRetriesWithABackOff) {
    UseProfileText(R"({"mediation": {"banner": {"loads": ["error", "error"]}}})");
    auto& state = engine::GameObject::Create("AdsStateManager").AddComponent<game::AdsStateManager>();
    game::AdsMetaData bannerAtTheBottom;
    bannerAtTheBottom.InitAdsWhenStatePrefIsSaved = bannerAtTheBottom.BannerStateIsON = true;
    bannerAtTheBottom.InterstitialCoolDown = 90;
    bannerAtTheBottom.LevelPlayBannerPos = 2;
    state.AfterMetadataGrabbing(bannerAtTheBottom);
    auto& m = Make();
    m.SetShowMediationBanner(true);
    m.InitMediationAds();
    ASSERT_TRUE(StepUntil([&] { return m.AreAdsInitialized(); }));
    EXPECT_EQ(sdk().bannerLoads(), 1);
    EXPECT_EQ(sdk().bannerSize().kind, engine::MediationBannerSize::Kind::Smart);
    EXPECT_TRUE(sdk().bannerSize().adaptive);
    EXPECT_EQ(sdk().bannerPosition(), engine::MediationBannerPosition::Bottom);
    RunFor(0.5 + 2 - 0.1);  // fails after 0.5 s, retried 2 s later
    EXPECT_EQ(sdk().bannerLoads(), 1);
    RunFor(0.2);
    EXPECT_EQ(sdk().bannerLoads(), 2);
    RunFor(0.5 + 4 + 0.1);  // fails again, retried 4 s later, then loads
    EXPECT_EQ(sdk().bannerLoads(), 3);
    RunFor(1);
    EXPECT_TRUE(sdk().bannerVisible());
    m.SetShowMediationBanner(false);
    m.LoadMediationBanner();  // a banner that loads while it is not wanted is hidden
    RunFor(1);
    EXPECT_FALSE(sdk().bannerVisible());
}

TEST_F(MediationAds, TheApplicationsPauseReachesTheSdk) {
    Make();
    engine().SetApplicationPaused(true);
    Step();
    EXPECT_TRUE(sdk().applicationPaused());
    engine().SetApplicationPaused(false);
    Step();
    EXPECT_FALSE(sdk().applicationPaused());
}

}  // namespace

namespace {

// The shipped profiles: nothing ever fills, or the first loads fail and the retries' back-off brings the ads.
TEST_F(MediationAds, TheShippedAdProfilesDriveTheFillAndFailurePaths) {
    struct Case {
        const char* profile;
        double seconds;  // how long the test waits after the start
        bool interstitialReady;
        bool rewardedReady;
        int interstitialLoads;
    };
    const Case cases[] = {
        // No fill: the interstitial is retried after 2, 4 and 8 s; the rewarded video waits for its next use.
        {"ads-no-fill", 16, false, false, 4},
        // Three failures, then a fill after the 8 s retry (the first show of it fails); the rewarded video's
        // one
        // failure waits for its next use.
        {"ads-flaky", 17, true, false, 4},
        {"rewarded-skipped", 2, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        UseProfile(c.profile);
        auto& m = Make();
        m.SetInterstitialsCooldown(0);
        m.InitMediationAds();
        ASSERT_TRUE(StepUntil([&] { return m.AreAdsInitialized(); }));
        RunFor(c.seconds);
        EXPECT_EQ(m.IsInterstitialAdAvailable(), c.interstitialReady);
        EXPECT_EQ(m.IsRewardedVideoAdReady(), c.rewardedReady);
        EXPECT_EQ(sdk().interstitialLoads(), c.interstitialLoads);
        int done = 0;
        m.ShowInterstitialsAds([&done] { ++done; });
        EXPECT_EQ(done, c.interstitialReady ? 0 : 1);  // without an ad the caller goes on at once
        RunFor(6);
        EXPECT_EQ(done, 1);
        engine::Destroy(m.gameObject());
        Step();
    }
}

}  // namespace
