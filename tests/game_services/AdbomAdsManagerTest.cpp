#include "game/services/AdbomAdsManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sdk/SimulatedAdMediation.h"
#include "engine/sdk/SimulatedConsentPlatform.h"
#include "engine/sdk/SimulatedMobileAds.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/AdsLog.h"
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

namespace {

// A consent platform that already knows consent must be asked and is not given (an earlier update said so),
// whose next update fails; the updates after it succeed, and its form closes with the consent obtained.
class KnownRequiredPlatform : public engine::ConsentPlatform {
public:
    void RequestConsentInfoUpdate(const engine::ConsentRequestParameters&, Completion onDone) override {
        std::optional<engine::SdkError> error;
        if (++updates == 1) error = engine::SdkError{2, "network error"};
        Sdk::system().scheduler().After(0, [onDone, error] { onDone.Call("update", error); });
    }
    engine::PrivacyOptionsRequirement privacyOptionsRequirement() const override {
        return engine::PrivacyOptionsRequirement::Required;
    }
    engine::ConsentStatus consentStatus() const override { return status; }
    bool canRequestAds() const override { return status == engine::ConsentStatus::Obtained; }
    void LoadAndShowConsentFormIfRequired(Completion onDismissed) override {
        ++forms;
        status = engine::ConsentStatus::Obtained;
        Sdk::system().scheduler().After(0, [onDismissed] { onDismissed.Call("form", std::nullopt); });
    }
    void ShowPrivacyOptionsForm(Completion) override {}
    void Reset() override {}

    int updates = 0;
    int forms = 0;
    engine::ConsentStatus status = engine::ConsentStatus::Required;
};

}  // namespace

// A failed update does not hold the SDK back, and the consent is still tested: where the platform already
// knows it must be asked and is not given, it is asked again, and the SDK starts once more after the form.
TEST_F(AdsManager, ConsentUpdateErrorStartsTheSdkAndStillAsksForAConsentKnownToBeMissing) {
    auto platform = std::make_unique<KnownRequiredPlatform>();
    KnownRequiredPlatform& consent = *platform;
    Sdk::system().Install(std::move(platform));
    auto& m = Make();
    m.CheckConsentAndInitMobileAds();
    ASSERT_TRUE(StepUntil([&] { return !m.IsCheckingConsent(); }));
    EXPECT_EQ(ads().initializeCalls(), 1) << "started at the failure";
    EXPECT_EQ(consent.updates, 2) << "the missing consent is asked for again";
    EXPECT_TRUE(StepUntil([&] { return m.IsMobileAdsReady(); }));
    EXPECT_EQ(consent.forms, 1);
    EXPECT_EQ(ads().initializeCalls(), 2) << "and once more after the form";
    EXPECT_TRUE(PlayerPrefs::HasKey(AdbomAdsManager::PREF_PLAYER_IN_EEA));
}

// The manager's messages go to its silent sink, worded as the game words them; nothing reaches the engine
// log. A table: a filled day (an app-open ad shown and closed, a banner shown), and a day without fill.
TEST_F(AdsManager, AppOpenAndBannerMessagesGoToTheSilentSink) {
    struct Case {
        const char* profile;
        std::vector<std::string> heard;  // "E " marks an error
    };
    const Case cases[] = {
        {"default",
         {"App open ad loaded with response : { response id: app-open-1, adapter: simulated network }",
          "App open ad full screen content opened.", "App open ad recorded an impression.",
          "App open ad paid 1200 USD.", "App open ad full screen content closed.",
          "App open ad loaded with response : { response id: app-open-2, adapter: simulated network }",
          "Banner view loaded an ad with response : { response id: banner-1, adapter: simulated network }",
          "Banner view recorded an impression.", "Banner view paid 300 USD."}},
        {"ads-no-fill",
         {"E App open ad failed to load an ad with error : no fill (code 3)",
          "E App open ad is not ready yet.",
          "E Banner view failed to load an ad with error : no fill (code 3)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        std::vector<std::string> heard;
        game::AdsLog::SetListener([&](std::string_view message, bool error) {
            heard.push_back((error ? "E " : "") + std::string(message));
        });
        UseProfile(c.profile);
        engine::Log::Clear();
        auto& m = Make();
        m.ShowAppOpenAd();  // before the SDK is ready: nothing, not even a message
        m.AfterMetadataGrabbing(true, 0, false, std::nullopt, false, 1);
        ASSERT_TRUE(StepUntil([&] { return m.IsMobileAdsReady() && ads().appOpenLoadRequests() == 1; }));
        RunFor(1);
        m.ShowAppOpenAd();
        RunFor(4);
        m.SetSpecialAdbomRemoteData(true, game::Settings::Current().appOpenAdUnitId(), true);
        m.InitializeAndShowBannerAd();
        RunFor(2);
        game::AdsLog::SetListener(nullptr);
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(engine::Log::Contains("App open ad")) << "the sink keeps nothing";
        EXPECT_FALSE(engine::Log::Contains("Banner view"));
        engine::Destroy(m.gameObject());
        Step();
    }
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
