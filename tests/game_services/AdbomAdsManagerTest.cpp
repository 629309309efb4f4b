#include "game/services/AdbomAdsManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/SimulatedAdMediation.h"
#include "engine/sdk/SimulatedConsentPlatform.h"
#include "engine/sdk/SimulatedMobileAds.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/Settings.h"
#include "game/shared/MainThreadDispatcher.h"
#include "tests/sdk/SdkFixture.h"

using engine::PlayerPrefs;
using engine::Sdk;
using game::AdbomAdsManager;
using game::MainThreadDispatcher;

namespace {

class AdsManager : public testing_support::SdkTest {
protected:
    AdsManager() {
        MainThreadDispatcher::ClearQueue();
        EXPECT_TRUE(game::Settings::Load(game::Settings::DefaultFile(NORVASK_SOURCE_DIR)).ok());
    }
    ~AdsManager() override { MainThreadDispatcher::ClearQueue(); }

    AdbomAdsManager& Make() {
        auto& m = engine::GameObject::Create("AdbomAdsManager").AddComponent<AdbomAdsManager>();
        Step();
        return m;
    }
    engine::SimulatedConsentPlatform& consent() {
        return Simulated<engine::SimulatedConsentPlatform>(Sdk::consent());
    }
    engine::SimulatedMobileAds& ads() { return Simulated<engine::SimulatedMobileAds>(Sdk::ads()); }
    // Switches app-open ads on with the built-in identifier and waits for the SDK and the first ad.
    AdbomAdsManager& ReadyWithAd(int frequency = 1) {
        auto& m = Make();
        m.AfterMetadataGrabbing(true, 0, false, std::nullopt, false, frequency);
        EXPECT_TRUE(StepUntil([&] { return m.IsAdbomAppOpenAdAvailable(); }));
        return m;
    }
};

}  // namespace

// The start-up check and the first scene's flow may ask at the same time; each must hear back once, whatever
// the platform answers and on whichever thread.
TEST_F(AdsManager, OverlappingConsentRequestsEachCompleteOnceWithOneUpdate) {
    struct Case {
        const char* profile;
        bool eeaStored;
    };
    // The form error comes before any accepted form: the platform remembers an answer in the data folder.
    const Case cases[] = {{"consent-form-error", false},     {"default", false},
                          {"consent-required-accept", true}, {"consent-required-reject", true},
                          {"consent-update-error", false},   {"consent-worker-thread", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        UseProfile(c.profile);
        PlayerPrefs::DeleteAll();
        auto& m = Make();
        std::atomic<int> first = 0;
        std::atomic<int> second = 0;
        m.UpdateConsentInformation([&] { ++first; });
        m.UpdateConsentInformation([&] { ++second; });
        EXPECT_TRUE(StepUntil([&] { return first + second == 2; }));
        RunFor(3);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 1);
        EXPECT_EQ(consent().updateRequests(), 1);
        EXPECT_LE(consent().consentFormsShown(), 1);
        EXPECT_EQ(PlayerPrefs::HasKey(AdbomAdsManager::PREF_PLAYER_IN_EEA), c.eeaStored);
        EXPECT_EQ(m.PendingConsentCompletions(), 0u);
        engine::Destroy(m.gameObject());
        Step();
    }
}

// A failed update says nothing about the user: the SDK starts once, without a second update that would fail
// the same way and start it twice.
TEST_F(AdsManager, ConsentUpdateErrorStartsTheSdkOnceAfterOneUpdate) {
    UseProfile("consent-update-error");
    auto& m = Make();
    m.CheckConsentAndInitMobileAds();
    EXPECT_TRUE(StepUntil([&] { return m.IsMobileAdsReady(); }));
    RunFor(2);
    EXPECT_TRUE(m.ConsentInfoUpdateFailed());
    EXPECT_FALSE(m.IsCheckingConsent());
    EXPECT_EQ(consent().updateRequests(), 1);
    EXPECT_EQ(ads().initializeCalls(), 1);
}

TEST_F(AdsManager, BadAppOpenIdentifierEndsOnlyThatLoadAndTheSdkStaysReady) {
    UseProfile("default");
    auto& m = Make();
    m.AfterMetadataGrabbing(true, 0, true, std::string("not base64!"), false, 1);
    EXPECT_TRUE(StepUntil([&] { return m.IsMobileAdsReady(); }));
    RunFor(2);
    EXPECT_FALSE(m.IsCheckingConsent());
    EXPECT_FALSE(m.IsAdbomAppOpenAdAvailable());
    EXPECT_EQ(ads().appOpenLoadRequests(), 0);
}

TEST_F(AdsManager, AppOpenAdExpiresFourHoursOfWallClockAfterItsLoad) {
    UseProfile("default");
    auto& m = ReadyWithAd();
    auto* clock = dynamic_cast<engine::SimulatedClock*>(&engine().clock());
    ASSERT_NE(clock, nullptr);
    clock->Set(clock->Now() + std::chrono::hours(4) - std::chrono::minutes(1));
    EXPECT_TRUE(m.IsAdbomAppOpenAdAvailable());
    clock->Set(clock->Now() + std::chrono::minutes(1));
    EXPECT_FALSE(m.IsAdbomAppOpenAdAvailable());
    engine().SetApplicationPaused(true);
    Step();
    engine().SetApplicationPaused(false);
    RunFor(1);
    EXPECT_EQ(ads().appOpenLoadRequests(), 1) << "expiry alone starts no load";
}

TEST_F(AdsManager, ForegroundShowsTheAdOnlyWhileAppOpenAdsAreOn) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        UseProfile("default");
        auto& m = ReadyWithAd();
        if (!on) {
            // Switched off, with the banner keeping the SDK started, so an ad is held again.
            m.AfterMetadataGrabbing(false, 0, false, std::nullopt, true, 1);
            ASSERT_TRUE(StepUntil([&] { return m.IsAdbomAppOpenAdAvailable(); }));
        }
        engine().SetApplicationPaused(true);
        Step();
        engine().SetApplicationPaused(false);
        Step(5);
        // A shown ad is no longer showable; a kept one still is.
        EXPECT_EQ(m.IsAdbomAppOpenAdAvailable(), !on);
        engine::Destroy(m.gameObject());
        Step();
    }
}

TEST_F(AdsManager, MainMenuRuleShowsOnTheOpeningsItsFrequencyNames) {
    struct Case {
        int frequency;
        std::vector<int> shownOn;  // openings, from 1
    };
    const Case cases[] = {{3, {1, 4, 7}}, {1, {1, 2, 3, 4, 5, 6, 7}}, {0, {1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        UseProfile("default");
        auto& m = ReadyWithAd(c.frequency);
        std::vector<int> shown;
        for (int opening = 1; opening <= 7; ++opening) {
            const bool before = m.IsAdbomAppOpenAdAvailable();
            m.ApplyMainMenuAppOpenRule();
            if (before && !m.IsAdbomAppOpenAdAvailable()) shown.push_back(opening);
            // The shown ad closes and the next one loads before the next opening.
            StepUntil([&] { return m.IsAdbomAppOpenAdAvailable(); });
        }
        EXPECT_EQ(shown, c.shownOn);
        engine::Destroy(m.gameObject());
        Step();
    }
}

TEST_F(AdsManager, BannerWaitsForTheSdkThenShowsAtItsPosition) {
    UseProfile("default");
    auto& m = Make();
    m.SetSpecialAdbomRemoteData(true, game::Settings::Current().appOpenAdUnitId(), true);
    m.AdbomBannerPosition = static_cast<int>(engine::AdPosition::TopRight);
    m.InitializeAndShowBannerAd();
    RunFor(2);
    EXPECT_EQ(m.BannerView(), nullptr) << "no SDK start asked for yet";
    m.OnMetaDataGrabFail();
    ASSERT_TRUE(StepUntil([&] { return m.BannerView() && m.BannerView()->isVisible(); }));
    EXPECT_EQ(m.BannerView()->position(), engine::AdPosition::TopRight);
    m.DestroyBannerView();
    EXPECT_EQ(m.BannerView(), nullptr);
    ASSERT_EQ(ads().bannerViews().size(), 0u) << "the destroyed view is let go";
}

// An identifier that does not decipher ends that banner load alone: the manager stays ready and a later good
// identifier still makes its banner.
TEST_F(AdsManager, BadBannerIdentifierEndsOnlyThatLoad) {
    UseProfile("default");
    auto& m = Make();
    m.SetSpecialAdbomRemoteData(true, std::string("not base64!"), true);
    m.AfterMetadataGrabbing(false, 0, false, std::nullopt, true, 0);
    ASSERT_TRUE(StepUntil([&] { return m.IsMobileAdsReady(); }));
    m.InitializeAndShowBannerAd();
    RunFor(1);
    EXPECT_EQ(m.BannerView(), nullptr);
    EXPECT_TRUE(m.IsMobileAdsReady());
    EXPECT_FALSE(m.IsCheckingConsent());
    m.SetSpecialAdbomRemoteData(true, game::Settings::Current().appOpenAdUnitId(), true);
    m.CheckBannerStateAfterGdprOptions();
    EXPECT_TRUE(StepUntil([&] { return m.BannerView() && m.BannerView()->isVisible(); }));
}

// Back in the foreground while an interstitial of the mediation SDK is on screen: the app-open ad waits.
TEST_F(AdsManager, AppOpenAdIsNotStackedOverAnInterstitial) {
    UseProfile("default");
    auto& m = ReadyWithAd();
    auto& mediation = Simulated<engine::SimulatedAdMediation>(Sdk::mediation());
    mediation.Init("key", {engine::MediationAdUnit::Interstitial});
    ASSERT_TRUE(StepUntil([&] { return mediation.initialized(); }));
    mediation.LoadInterstitial();
    ASSERT_TRUE(StepUntil([&] { return mediation.IsInterstitialReady(); }));
    mediation.ShowInterstitial("");
    Step(2);
    ASSERT_TRUE(mediation.fullScreenAdShowing());
    engine().SetApplicationPaused(true);
    Step();
    engine().SetApplicationPaused(false);
    Step(2);
    EXPECT_TRUE(m.IsAdbomAppOpenAdAvailable()) << "not shown over the interstitial";
    ASSERT_TRUE(StepUntil([&] { return !mediation.fullScreenAdShowing(); }));
    Step();
    engine().SetApplicationPaused(true);
    Step();
    engine().SetApplicationPaused(false);
    Step(2);
    EXPECT_FALSE(m.IsAdbomAppOpenAdAvailable()) << "shown once the interstitial closed";
}
