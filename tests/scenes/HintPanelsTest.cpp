/*
 * Drives the hint pop-ups of chapters one and two through real scene loads, as a player would
 * reach them. For chapter two a rewarded video is made ready first; then a hint is offered,
 * opened, paid for and closed, with the panels and the time scale checked after each stage.
 * Chapter one is checked only as it stands one frame after loading, before any hint is offered.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/TouchInput.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/chapters/HintsManagerSCOne.h"
#include "game/chapters/HintsManagerSCTwo.h"
#include "game/services/MediationAdsManager.h"
#include "scenes/GameScenes.h"
#include "tests/scenes/SceneFixture.h"

namespace scenes_tests {
namespace {

using engine::Time;
using engine::TouchInput;

class HintPanels : public SceneTest {
protected:
    // Chapter two's scene (paid hints) over a mediation manager that has a rewarded video ready.
    void LoadChapterTwoWithAVideo() {
        // The order matters: the ad SDK is initialised and given 1.1 s, the manager is told that
        // ads are initialised, and only then is a video requested and given 0.6 s to load. The
        // readiness check ends this setup before the chapter loads if no video came.
        auto& ads = engine::GameObject::Create("MediationAds").AddComponent<game::MediationAdsManager>();
        engine::Sdk::mediation().Init("test-app-key", {engine::MediationAdUnit::RewardedVideo});
        RunFor(1.1);
        ads.SetAreAdsInitialized(true);
        engine::Sdk::mediation().LoadRewardedVideo();
        RunFor(0.6);
        ASSERT_TRUE(ads.IsRewardedVideoAdReady());
        ASSERT_TRUE(engine().LoadSceneNow(scenes::kChapterTwoScene.buildIndex).ok());
        Step();
        Find("TouchControlsRig")->SetActive(true);  // as when the player has stood up
        Step();
    }
    // False both for a hidden object and for one that Find does not return; an active object under
    // an inactive parent counts as hidden too.
    bool Shown(const std::string& name) { return Find(name) && Find(name)->activeInHierarchy(); }
    // The named object and its Button must exist, as neither is checked here.
    bool Click(const std::string& name) { return Find(name)->GetComponent<engine::Button>()->Click(); }
};

TEST_F(HintPanels, AHintOfChapterTwoIsPaidWithAVideoBehindAPausedGame) {
    LoadChapterTwoWithAVideo();
    game::HintsManagerSCTwo& hints = *game::HintsManagerSCTwo::instance;
    EXPECT_FALSE(Shown("HintButton"));
    TouchInput::PressButton("Hint");  // nothing to press while the button is hidden
    Step();
    EXPECT_FALSE(Shown("HintPopUpPanel"));

    hints.CheckIfHintAvailable(1, 1);
    EXPECT_TRUE(Shown("HintButton"));
    ASSERT_TRUE(TouchInput::PressButton("Hint"));
    Step(2);
    EXPECT_TRUE(Shown("HintPopUpPanel"));
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_FALSE(TouchInput::PressButton("Pause"));  // the pop-up covers the rig
    EXPECT_FALSE(Shown("HintContentSpot"));

    ASSERT_TRUE(Click("HintRewardedVidBtn"));
    // The time scale is still 0 here, so the reward has to arrive without game time moving.
    RunFor(3.2);  // the video, to its reward
    EXPECT_TRUE(Shown("HintContentSpot"));
    EXPECT_EQ(Find("HintContentSpot")->GetComponent<engine::Text>()->text(),
              "Medecine box is inside the first drawer in the bedroom");
    EXPECT_FALSE(Shown("HintRewardedVidBtn"));
    ASSERT_TRUE(Click("CloseHintPanelBtn"));
    EXPECT_FALSE(Shown("HintPopUpPanel"));
    // Closing after the reward takes the hint button away along with the pop-up, and the time
    // scale returns to 1.
    EXPECT_FALSE(Shown("HintButton"));
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(HintPanels, ChapterOnesHintsArePaidAndItsPopUpHasEveryPiece) {
    ASSERT_TRUE(engine().LoadSceneNow(scenes::kChapterOneScene.buildIndex).ok());
    Step();
    const game::HintsManagerSCOne& hints = *game::HintsManagerSCOne::instance;
    EXPECT_FALSE(hints.activateHintsDirectly);
    for (const char* hidden : {"HintButton", "HintPopUpPanel", "HintContentSpot", "NoInternetErrorMsg"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_EQ(hints.hintButton.get(), Find("HintButton"));
    EXPECT_EQ(hints.hintRewardedVidBtn->gameObject().name, "HintRewardedVidBtn");
}

}  // namespace
}  // namespace scenes_tests
