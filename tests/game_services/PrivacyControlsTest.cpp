/*
 * Checks the controls through which a player meets privacy choices: the consent options button,
 * the privacy policy button and the notice box. Components are put together by hand, with their
 * fields filled as a scene would fill them, and then shown, clicked or answered. Ads and consent
 * come from simulated platforms picked by a profile name, so a test can have the consent answer
 * arrive on another thread. Saved preferences decide what a control shows, and its effects are
 * read from opened links, SDK call counts and the time scale.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sdk/SimulatedConsentPlatform.h"
#include "engine/sdk/SimulatedMobileAds.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/AdbomAdsManager.h"
#include "game/services/AndroidPPBoxManager.h"
#include "game/services/ConsentsManager.h"
#include "game/services/GDPROptionsBtnController.h"
#include "game/services/PrivacyPolicyBtn.h"
#include "game/services/Settings.h"
#include "game/shared/MainThreadDispatcher.h"
#include "tests/sdk/SdkFixture.h"
#include "tests/support/StandInPauseOwner.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Sdk;

namespace {

// The dispatcher's queue and the time scale are static and outlive a test. The queue is therefore
// cleared before and after each one, and the time scale is put back to 1.
class PrivacyControls : public testing_support::SdkTest {
protected:
    PrivacyControls() {
        game::MainThreadDispatcher::ClearQueue();
        EXPECT_TRUE(game::Settings::Load(game::Settings::DefaultFile(NORVASK_SOURCE_DIR)).ok());
    }
    ~PrivacyControls() override {
        game::MainThreadDispatcher::ClearQueue();
        engine::Time::timeScale = 1;
    }

    // Makes a new manager at each call; a test that calls it again destroys the earlier one first.
    game::AdbomAdsManager& Ads() {
        return GameObject::Create("AdbomAdsManager").AddComponent<game::AdbomAdsManager>();
    }
    // The options button on a panel that starts hidden, so that each show re-evaluates it.
    game::GDPROptionsBtnController& OptionsPanel() {
        GameObject& panel = GameObject::Create("Panel");
        // Hidden before the component is added, so that the first show is the one the test makes.
        panel.SetActive(false);
        auto& options = panel.AddComponent<game::GDPROptionsBtnController>();
        GameObject& button = GameObject::Create("PrivacyOptionsBtn", &panel.transform());
        options._privacyOptionsBtn = button.AddComponent<engine::Button>();
        options._privacyOptionsBtnObj = button;
        return options;
    }
    engine::SimulatedMobileAds& ads() { return Simulated<engine::SimulatedMobileAds>(Sdk::ads()); }
};

}  // namespace

TEST_F(PrivacyControls, OptionsButtonOnlyForACompletedFormAndWhileTheRemoteSwitchAllowsIt) {
    // Only a stored 1 together with the switch shows the button. The last two rows differ in the
    // switch alone, and the others keep it on while the stored value is wrong or absent.
    const struct {
        int stored;  // -1: absent
        bool showGdprOptions;
        bool shown;
    } cases[] = {{-1, true, false}, {0, true, false}, {2, true, false}, {1, false, false}, {1, true, true}};
    UseProfile("default");
    auto& manager = Ads();
    auto& options = OptionsPanel();
    Step();
    for (const auto& c : cases) {
        // One number names both inputs: a stored 2 with the switch on gives 21, and an absent
        // value gives -9.
        SCOPED_TRACE(c.stored * 10 + c.showGdprOptions);
        // Removed first, so that the absent case does not see a value from another round or test.
        PlayerPrefs::DeleteKey(game::GDPROptionsBtnController::PREF_PLAYER_IN_EEA);
        if (c.stored >= 0) PlayerPrefs::SetInt(game::GDPROptionsBtnController::PREF_PLAYER_IN_EEA, c.stored);
        manager.ShowGdprOptions = c.showGdprOptions;
        options.gameObject().SetActive(true);
        EXPECT_EQ(options._privacyOptionsBtnObj->activeSelf(), c.shown);
        // Hidden again, so that the next round's activation is a real change and the button is
        // evaluated anew.
        options.gameObject().SetActive(false);
    }
}

// The platform may report the dismissal on its own thread; the SDK start and the banner check that follow
// must still happen on the main thread.
TEST_F(PrivacyControls, OptionsFormDismissalStartsTheSdkAndReloadsTheBannerOnTheMainThread) {
    // Both paths must end alike, whether the platform answers on a worker thread or not.
    for (const char* profile : {"consent-worker-thread", "consent-required-accept"}) {
        SCOPED_TRACE(profile);
        UseProfile(profile);
        auto& consent = Simulated<engine::SimulatedConsentPlatform>(Sdk::consent());
        auto& manager = Ads();
        manager.AfterMetadataGrabbing(false, 0, false, std::nullopt, true, 0);
        manager.SetSpecialAdbomRemoteData(true, game::Settings::Current().appOpenAdUnitId(), true);
        // The first SDK start and consent check must be over before the starts are counted below;
        // a late one would be taken for the effect of the dismissal.
        ASSERT_TRUE(StepUntil([&] { return manager.IsMobileAdsReady() && !manager.IsCheckingConsent(); }));
        // The value with which the options button is shown.
        PlayerPrefs::SetInt(game::GDPROptionsBtnController::PREF_PLAYER_IN_EEA, 1);
        auto& options = OptionsPanel();
        options.gameObject().SetActive(true);
        // The manager has already started the SDK, so the test looks for one more start than this.
        const int starts = ads().initializeCalls();
        // A handler set in the scene is replaced by the component's own.
        int sceneHandler = 0;
        options._privacyOptionsBtn->onClick.AddListener([&] { ++sceneHandler; });
        // The listener was added after the first show, so the panel is hidden and shown once more
        // for the component to put its own handler in place. sceneHandler staying 0 proves the
        // replacement.
        options.gameObject().SetActive(false);
        options.gameObject().SetActive(true);
        ASSERT_TRUE(options._privacyOptionsBtn->Click());
        // The effects are waited for over several frames, since a dismissal reported on another
        // thread has to reach the main one first.
        EXPECT_TRUE(StepUntil([&] { return ads().initializeCalls() == starts + 1; }));
        EXPECT_TRUE(StepUntil([&] { return manager.BannerView() != nullptr; }));
        EXPECT_EQ(consent.privacyOptionsFormsShown(), 1);
        EXPECT_EQ(ads().initializeCallsOffMainThread(), 0);
        EXPECT_EQ(sceneHandler, 0);
        // Both objects go before the next profile, so that its manager and button do not meet
        // those of this round.
        engine::Destroy(options.gameObject());
        engine::Destroy(manager.gameObject());
        Step();
    }
}

TEST_F(PrivacyControls, PrivacyPolicyButtonOpensTheLinkOrDisappearsWithItsDecorations) {
    for (const bool offered : {true, false}) {
        SCOPED_TRACE(offered);
        // The platform decides which activation flag counts, so it is set for _activateOnAndroid
        // to matter.
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        GameObject& object = GameObject::Create("PrivacyPolicyBtn");
        auto& policy = object.AddComponent<game::PrivacyPolicyBtn>();
        policy._btnImg = object.AddComponent<engine::Image>();
        policy._ppBtn = object.AddComponent<engine::Button>();
        GameObject& icon = GameObject::Create("Icon");
        // The icon is not a child of the button's object, so it can disappear only through this
        // list.
        policy._otherComponents.push_back(icon);
        policy._activateOnAndroid = offered;
        Step();
        // Opened links add up over the rounds, so the test compares with the count before the
        // click.
        const std::size_t before = engine::Application::openedLinks().size();
        EXPECT_EQ(policy._ppBtn->Click(), offered);
        EXPECT_EQ(engine::Application::openedLinks().size(), before + (offered ? 1 : 0));
        if (offered) {
            EXPECT_EQ(engine::Application::openedLinks().back(),
                      game::ConsentsManager::DevPrivacyPolicyLink());
        }
        EXPECT_EQ(icon.activeSelf(), offered);
        // The image is switched off while its object stays active, unlike the icon, whose whole
        // object is deactivated.
        EXPECT_EQ(policy._btnImg->enabled(), offered);
        EXPECT_TRUE(object.activeSelf()) << "the object keeps its place";
    }
}

TEST_F(PrivacyControls, NoticeBoxIsShownUntilClosedOnceAndThenContinuesAtOnce) {
    GameObject& manager = GameObject::Create("AndroidPPBoxManager");
    auto& box = manager.AddComponent<game::AndroidPPBoxManager>();
    box._ppNoticeCanvas = GameObject::Create("PpNoticeCanvas", &manager.transform());
    Step();
    EXPECT_FALSE(box._ppNoticeCanvas->activeSelf());
    int continued = 0;
    // No answer is saved yet, so the box appears and holds the continuation back until it is
    // closed.
    box.ShowPpNoticeMessage([&] { ++continued; });
    EXPECT_TRUE(box._ppNoticeCanvas->activeSelf());
    EXPECT_EQ(continued, 0);
    // The box pauses nothing, so its answer ends nobody's pause.
    auto& pausePanel = testing_support::MakeStandInPauseOwner("PausePanel");
    // Another owner stops time before the box is answered. The time scale must still be 0 after
    // the answer and is read before Release, which would hide a pause ended too early.
    pausePanel.Take();
    box.OnAgreeOrNotBtnClick();
    EXPECT_FALSE(box._ppNoticeCanvas->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 0);
    pausePanel.Release();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(game::AndroidPPBoxManager::PREF_SAW_BOX, 0), 1);
    // A second answer finds no continuation left to run, so the count stays at 1.
    box.OnAgreeOrNotBtnClick();
    EXPECT_EQ(continued, 1) << "the continuation runs once";
    // The answer is now saved, so the canvas stays hidden and the new continuation runs at once,
    // taking the count from 1 to 2.
    box.ShowPpNoticeMessage([&] { ++continued; });
    EXPECT_FALSE(box._ppNoticeCanvas->activeSelf());
    EXPECT_EQ(continued, 2);
    // The link works while the box is closed.
    box.OnPpLinkBtnClick();
    EXPECT_EQ(engine::Application::openedLinks().back(), game::AndroidPPBoxManager::PrivacyPolicyLink());
}
