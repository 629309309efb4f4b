#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/TouchInput.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedAdMediation.h"
#include "engine/sdk/SimulatedAnalytics.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/chapters/MainMenuUIController.h"
#include "game/services/AfterConsentsSystemsInitializers.h"
#include "game/services/MediationAdsManager.h"
#include "game/services/MoreGManager.h"
#include "game/shared/PersistedKeys.h"
#include "tests/scenes/SceneFixture.h"

using engine::PlayerPrefs;
using game::MainMenuUIController;

namespace {

class MainMenu : public scenes_tests::SceneTest {
protected:
    ~MainMenu() override { engine::Time::timeScale = 1; }

    void Visit() {
        ASSERT_TRUE(engine().LoadSceneNow(scenes::kMainMenuScene.buildIndex).ok());
        Step(2);
    }
    bool Click(const std::string& name) {
        engine::GameObject* object = Find(name);
        return object && object->GetComponent<engine::Button>()->Click();
    }
    bool Active(const std::string& name) {
        engine::GameObject* object = Find(name);
        return object && object->activeInHierarchy();
    }
    int ActiveScene() { return engine().activeScene().buildIndex(); }
    // The opening, then play and the 5 s of the loading panel.
    void OpenAndPlay() {
        RunFor(MainMenuUIController::kIntroSeconds);
        ASSERT_TRUE(Click("PlayBtn"));
        RunFor(MainMenuUIController::kLoadingSeconds + 0.1);
    }
    int EventCount(const std::string& name, std::string* value = nullptr) {
        int n = 0;
        for (const auto& e : dynamic_cast<engine::SimulatedAnalytics&>(engine::Sdk::analytics()).events())
            if (e.name == name) {
                ++n;
                if (value && e.value) *value = *e.value;
            }
        return n;
    }
};

}  // namespace

// Only a chapter's build index is continued; anything else in the store starts the tutorial, and an absent
// value is stored as the tutorial's.
TEST_F(MainMenu, PlayContinuesTheSavedChapterOnlyWhenItIsAChapterIndex) {
    const struct {
        std::optional<int> saved;
        int loaded;
    } cases[] = {{std::nullopt, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {0, 2}, {1, 2}, {6, 2}, {-3, 2}, {90, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved.value_or(-100));
        PlayerPrefs::DeleteKey(game::PersistedKeys::lastLevel);
        if (c.saved) PlayerPrefs::SetInt(game::PersistedKeys::lastLevel, *c.saved);
        Visit();
        EXPECT_EQ(PlayerPrefs::GetInt(game::PersistedKeys::lastLevel, -1), c.saved.value_or(2));
        OpenAndPlay();
        EXPECT_EQ(ActiveScene(), c.loaded);
    }
}

TEST_F(MainMenu, OpeningShowsOnePanelAtATimeAndTheMainPanelAfterThirteenSeconds) {
    Visit();
    EXPECT_TRUE(Active("FirstLaunchLoadingPanel"));
    EXPECT_FALSE(Active("MainPanel"));
    EXPECT_FALSE(Active("LoadingPanel"));
    EXPECT_FALSE(Active("ChapterOneAndTwoPromPanel")) << "hidden as the flow starts";
    EXPECT_EQ(engine::Screen::sleepTimeout, MainMenuUIController::kSleepTimeoutSeconds);
    RunFor(MainMenuUIController::kIntroSeconds - 0.2);
    EXPECT_TRUE(Active("FirstLaunchLoadingPanel"));
    RunFor(0.2);
    EXPECT_TRUE(Active("MainPanel"));
    EXPECT_FALSE(Active("FirstLaunchLoadingPanel"));
    ASSERT_TRUE(Click("PlayBtn"));
    EXPECT_TRUE(Active("LoadingPanel"));
    EXPECT_FALSE(Active("MainPanel"));
    EXPECT_EQ(ActiveScene(), scenes::kMainMenuScene.buildIndex);
}

// A chapter left with the game paused takes its pause holds along: the menu's waits, on game time, run.
TEST_F(MainMenu, AChapterLeftPausedDoesNotFreezeTheMenu) {
    LoadTutorial();
    Step(12 * 60);  // past the intro: the controls are live
    ASSERT_TRUE(engine::TouchInput::PressButton("Pause"));
    Step();
    ASSERT_EQ(engine::Time::timeScale, 0);
    Visit();
    OpenAndPlay();
    EXPECT_EQ(ActiveScene(), scenes::kTutorialScene.buildIndex);
}

// Pressed again while its interstitial is on screen, play must neither ask again nor start the loading that
// belongs after the ad.
TEST_F(MainMenu, PlayPressedTwiceAsksOnceAndLoadsAfterTheInterstitial) {
    Visit();
    auto& sdk = dynamic_cast<engine::SimulatedAdMediation&>(engine::Sdk::mediation());
    sdk.Init("key", {engine::MediationAdUnit::Interstitial});
    RunFor(1);
    sdk.LoadInterstitial();
    RunFor(1);
    ASSERT_TRUE(sdk.IsInterstitialReady());
    auto& mediation = *game::MediationAdsManager::instance;
    mediation.SetAreAdsInitialized(true);
    mediation.SetInterstitialsCooldown(0);
    RunFor(MainMenuUIController::kIntroSeconds);
    ASSERT_TRUE(Click("PlayBtn"));
    Step();
    Click("PlayBtn");
    EXPECT_EQ(sdk.interstitialsShown(), 1);
    EXPECT_TRUE(sdk.fullScreenAdShowing());
    EXPECT_FALSE(Active("LoadingPanel")) << "the loading waits for the ad to close";
    EXPECT_EQ(sdk.interstitialLoads(), 1);
}

TEST_F(MainMenu, StartUpRunsOncePerRunAndSendsTheFirstRunEventOncePerInstallation) {
    Visit();
    std::string value;
    EXPECT_EQ(EventCount("AppIdentifier", &value), 1);
    EXPECT_EQ(value, "Key=" + engine::Application::identifier() + ";");
    EXPECT_EQ(PlayerPrefs::GetInt(game::AfterConsentsSystemsInitializers::PREF_UNIQUE_USER, 0), 1);
    EXPECT_TRUE(dynamic_cast<engine::SimulatedAnalytics&>(engine::Sdk::analytics()).initialized());
    // Back in the menu in the same run: the menu starts its opening itself, the start-up does not run again.
    Visit();
    RunFor(MainMenuUIController::kIntroSeconds);
    EXPECT_TRUE(Active("MainPanel"));
    EXPECT_EQ(EventCount("AppIdentifier"), 1);
}

TEST_F(MainMenu, AnInstallationThatSentTheFirstRunEventSendsItNoMore) {
    PlayerPrefs::SetInt(game::AfterConsentsSystemsInitializers::PREF_UNIQUE_USER, 1);
    Visit();
    EXPECT_EQ(EventCount("AppIdentifier"), 0);
}

TEST_F(MainMenu, ChapterButtonsOpenTheirStorePages) {
    Visit();
    RunFor(MainMenuUIController::kIntroSeconds);
    ASSERT_TRUE(Click("ChapterOneBtn"));
    ASSERT_TRUE(Click("ChapterTwoBtn"));
    const auto& links = engine::Application::openedLinks();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_NE(links[0], links[1]);
}

// The chapter promo elements look at the cross-promotion switch from the scene's start, and again every 5 s
// while it is off: a switch that comes on at 12 s shows them at the look of 15 s, and they stay on.
TEST_F(MainMenu, ChapterPromoElementsFollowTheCrossPromotionSwitchAtTheirNextCheck) {
    ASSERT_TRUE(engine().LoadSceneNow(scenes::kMainMenuScene.buildIndex).ok());
    ASSERT_NE(game::MoreGManager::instance.get(), nullptr);
    game::MoreGManager::instance->SetCrossPromotionON(false);
    auto promoEnabled = [&] {
        return Find("PromoChapterOneBtn")->GetComponent<engine::Button>()->enabled() &&
               Find("PromoText")->GetComponent<engine::Text>()->enabled();
    };
    RunFor(12);
    EXPECT_FALSE(promoEnabled());
    game::MoreGManager::instance->SetCrossPromotionON(true);
    RunFor(2.9);
    EXPECT_FALSE(promoEnabled()) << "not before the look at 15 s";
    RunFor(0.2);
    EXPECT_TRUE(promoEnabled());
    game::MoreGManager::instance->SetCrossPromotionON(false);
    RunFor(10);
    EXPECT_TRUE(promoEnabled()) << "once on, never disabled again in the scene";
}
