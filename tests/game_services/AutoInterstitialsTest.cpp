/*
 * Drives the automatic interstitial cycle and the ad-gated buttons against the simulated SDK in
 * fixed frames of simulated time. The first fixture starts the ads and builds the countdown panel,
 * whose shown and closed events are collected in a list; the second extends it with a button, its
 * image and a companion object under a gate. The tests share process-wide state (time scale, pause
 * holders, prefs and the last interstitial time), which the first fixture resets in part. StartAds
 * comes before LaunchAutoAdsSystem, since the cycle needs running ads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/sdk/SimulatedAdMediation.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/AdsRelatedBtnManager.h"
#include "game/services/AdsStateManager.h"
#include "game/services/AutoInterstiPanelUI.h"
#include "game/services/MediationAdsManager.h"
#include "game/services/Settings.h"
#include "game/shared/PauseKeeper.h"
#include "scenes/AdPanels.h"
#include "tests/sdk/SdkFixture.h"
#include "tests/support/StandInPauseOwner.h"

using engine::GameObject;
using engine::Time;
using game::MediationAdsManager;

namespace {

// Ads started with an interstitial and a rewarded video loaded, 20 frames a second.
class AdsInAChapter : public testing_support::SdkTest {
protected:
    static constexpr float kFrame = 0.05f;

    AdsInAChapter() {
        EXPECT_TRUE(game::Settings::Load(game::Settings::DefaultFile(NORVASK_SOURCE_DIR)).ok());
        engine::PlayerPrefs::Reopen();
        // This and the time scale are statics that outlive a test, so a value left by one test
        // would otherwise carry over into the next.
        MediationAdsManager::s_lastInterstitialTime = 0;
        Time::timeScale = 1;
    }
    ~AdsInAChapter() override {
        Time::timeScale = 1;
        engine::PlayerPrefs::Close();
    }
    // Adding 0.5 rounds to the nearest frame. 9.9 / 0.05f comes out slightly under 198, and plain
    // truncation would run 197 frames.
    void Seconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
    void StartAds() {
        ads = GameObject::Create("MediationAdsManager").AddComponent<MediationAdsManager>();
        state = GameObject::Create("AdsStateManager").AddComponent<game::AdsStateManager>();
        Seconds(0.05);
        // Starts the SDK directly instead of through a delivered record. The whole helper takes
        // 2.05 s, less than the five seconds a saved check-in waits before starting ads by itself.
        ads->InitMediationAds();
        Seconds(2);
        ASSERT_TRUE(ads->CanShowForcedInterstitialsAdsNow());
    }
    game::AutoInterstiPanelUI& Panel(float interval) {
        auto& p = scenes::BuildAdPanels();
        // The interval and the event handlers are in place before the panel gets its first frame.
        p.SetAutoShowAdsInterval(interval);
        p.OnAutoAdsPanelShownEvent.push_back(
            [this](game::AutoInterstiPanelUI&) { events.push_back("shown"); });
        p.OnAutoAdsPanelClosedEvent.push_back(
            [this](game::AutoInterstiPanelUI&) { events.push_back("closed"); });
        Seconds(0.05);
        return p;
    }
    static bool Shown(const game::AutoInterstiPanelUI& p) {
        return p._AutoAdsCountdownPanelObj->activeSelf();
    }
    static const engine::SimulatedAdMediation& sdk() {
        return dynamic_cast<const engine::SimulatedAdMediation&>(engine::Sdk::mediation());
    }

    engine::Ref<MediationAdsManager> ads;
    engine::Ref<game::AdsStateManager> state;
    std::vector<std::string> events;
};

// The countdown holds the game from its opening to the interstitial's end, then lets it go.
TEST_F(AdsInAChapter, TheCountdownHoldsTheGameUntilTheInterstitialEndsAndRaisesEachEventOnce) {
    StartAds();
    auto& panel = Panel(10);
    panel.LaunchAutoAdsSystem();
    // 9.9 s and then 0.2 s more bracket the interval of 10 s, so the panel must open neither early
    // nor late.
    Seconds(9.9);
    EXPECT_FALSE(Shown(panel));
    Seconds(0.2);
    ASSERT_TRUE(Shown(panel));
    // The countdown still has to finish while the time scale is 0, so it cannot depend on scaled
    // time.
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(game::PauseKeeper::IsHeldBy(panel));
    EXPECT_EQ(events, std::vector<std::string>{"shown"});
    Seconds(5 + 3.5);  // the countdown, then the interstitial's 3 s
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(sdk().interstitialsShown(), 1);
    EXPECT_FALSE(game::PauseKeeper::IsHeld());
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "closed"}));
}

// Another owner's pause (a pop-up) holds the cycle, and the countdown's end never starts a game another owner
// holds.
TEST_F(AdsInAChapter, AGamePausedByAnotherOwnerHoldsTheCycleAndStaysPaused) {
    StartAds();
    auto& other = testing_support::MakeStandInPauseOwner("PopUp");
    auto& panel = Panel(10);
    panel.LaunchAutoAdsSystem();
    Seconds(5);
    other.Take();  // a pop-up pauses the game
    // The 60 s under the pop-up must neither count towards the interval nor reset it: 5 s ran
    // before the pause and 5.1 s after it make 10.1 s, just past the interval of 10.
    Seconds(60);
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(sdk().interstitialsShown(), 0);
    other.Release();
    Seconds(5.1);
    ASSERT_TRUE(Shown(panel));
    // 5.5 s outlasts the five-second countdown and ends inside the three-second interstitial, so
    // the second pause begins while the ad is showing. The next 4 s then see the ad out.
    Seconds(5.5);  // the interstitial is on screen
    other.Take();  // the pop-up comes up again meanwhile
    Seconds(4);
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(Time::timeScale, 0) << "the pop-up still holds the game";
    other.Release();
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(AdsInAChapter, TheCycleEndsOnceTheSavedAdStateHasSwitchedAdsOff) {
    // Puts the run in the checked-in condition, in which a record with ads off takes running ads
    // down.
    engine::PlayerPrefs::SetInt(game::AdsStateManager::PREF_CHECKIN_DONE, 1);
    StartAds();
    auto& panel = Panel(10);
    panel.LaunchAutoAdsSystem();
    game::AdsMetaData adsOff;
    // AdsAreON is left at its default, which is off; that makes this the record that switches ads
    // off.
    adsOff.InitAdsWhenStatePrefIsSaved = adsOff.DisableAdsEvenWithStatePrefSaved = true;
    adsOff.InterstitialCoolDown = 90;
    state->AfterMetadataGrabbing(adsOff);
    Seconds(15);  // the take-down is over: the flag may come back, the cycle may not
    ads->SetAreAdsInitialized(true);
    // 30 s is three full intervals, so a cycle that had survived would have opened the panel by
    // now.
    Seconds(30);
    EXPECT_FALSE(Shown(panel));
    EXPECT_FALSE(panel.IsCycleRunning());
    EXPECT_EQ(sdk().interstitialsShown(), 0);
}

TEST_F(AdsInAChapter, APanelThatGoesWithItsSceneMidCountdownLetsTheGameGoOn) {
    StartAds();
    auto& panel = Panel(1);
    panel.LaunchAutoAdsSystem();
    Seconds(1.1);
    ASSERT_EQ(Time::timeScale, 0);
    // The panel goes about 0.1 s into its countdown and never reaches its normal close, so its
    // destruction has to release the pause. Otherwise the time scale would stay at 0 in the next
    // scene.
    engine::Destroy(panel.gameObject());
    Seconds(0.05);
    EXPECT_EQ(Time::timeScale, 1);
}

// ---- ad-gated buttons ----

class GatedButton : public AdsInAChapter {
protected:
    game::AdsRelatedBtnManager& Gate(scenes::AdGate gate) {
        // The image and button are added before the gate, which switches them along with the
        // companion.
        auto& object = GameObject::Create("HintButton");
        image = object.AddComponent<engine::Image>();
        button = object.AddComponent<engine::Button>();
        companion = GameObject::Create("HintBadge");
        return scenes::GateOnAds(object, gate, {companion});
    }
    // Image enabled, button enabled, interactable, companion shown.
    std::vector<bool> State() const {
        return {image->enabled(), button->enabled(), button->interactable, companion->activeSelf()};
    }
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    engine::Ref<GameObject> companion;
};

TEST_F(GatedButton, AStartedGateHidesTheButtonUntilTheAdsStartThenStopsPolling) {
    auto& gate = Gate(scenes::AdGate::AdsStarted);
    Seconds(0.4);
    EXPECT_EQ(State(),
              (std::vector<bool>{true, true, true, true}));  // the scene's state, until the first check
    Seconds(0.2);
    // The first check comes between 0.4 and 0.6 s. No ads manager exists yet, and the gate treats
    // that as ads not started. It hides the button by disabling its components and leaves
    // interactable alone.
    EXPECT_EQ(State(), (std::vector<bool>{false, false, true, false}));
    StartAds();
    Seconds(0.5);
    EXPECT_EQ(State(), (std::vector<bool>{true, true, true, true}));
    ads->SetAreAdsInitialized(false);  // polling has ended: the button stays
    Seconds(2);
    EXPECT_EQ(State(), (std::vector<bool>{true, true, true, true}));
    gate.SetCheckingSystemIsON(false);
    // Disabling and enabling the component must not restart polling while the checking switch is
    // off. Only turning the switch on does so, and the next check then finds the ads flag cleared
    // and hides the button.
    gate.SetEnabled(false);
    gate.SetEnabled(true);
    Seconds(2);
    EXPECT_EQ(State(), (std::vector<bool>{true, true, true, true}));
    gate.SetCheckingSystemIsON(true);
    Seconds(0.55);
    EXPECT_EQ(State(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(GatedButton, ARewardedGateGreysTheButtonOutWhileNoVideoIsReady) {
    Gate(scenes::AdGate::RewardedVideoReady);
    Seconds(0.6);
    // Unlike the started gate, this one keeps the image and button enabled and clears
    // interactable, so the button stays visible but dead; the companion is hidden.
    EXPECT_EQ(State(), (std::vector<bool>{true, true, false, false}));
    StartAds();
    Seconds(0.6);
    EXPECT_EQ(State(), (std::vector<bool>{true, true, true, true}));
    ads->ShowRewardedVideoForAReward(nullptr);  // the video is used up until the next load
    Seconds(0.55);
    EXPECT_EQ(State(), (std::vector<bool>{true, true, false, false}));
    // Long enough for the video to end and the next one to load. The button coming back shows that
    // this gate goes on polling after its first success.
    Seconds(5);
    EXPECT_EQ(State(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(GatedButton, ASingleCheckGateLooksOnceAtStart) {
    auto& object = testing_support::Inactive("Button");  // set up before it wakes, as a scene does
    image = object.AddComponent<engine::Image>();
    button = object.AddComponent<engine::Button>();
    companion = GameObject::Create("Badge");
    auto& gate = object.AddComponent<game::AdsRelatedBtnManager>();
    gate._activateRepeatedCheck = false;
    gate._additionalStuffForStateControl = {companion};
    // Activation comes last, so the component wakes with the single-check setting and the
    // companion list already in place.
    object.SetActive(true);
    Seconds(0.05);
    EXPECT_EQ(State(), (std::vector<bool>{false, false, true, false}));
    StartAds();
    Seconds(2);
    EXPECT_EQ(State(), (std::vector<bool>{false, false, true, false}));
}

}  // namespace
