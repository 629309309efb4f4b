/*
 * Plays the consent scene under a named simulation profile and checks the outcome through the
 * pop-up, the analytics events, the stored preferences and the active scene. Start comes first in
 * each test: it installs the profile, loads the scene and runs past the settings wait, so the
 * helpers then look at a scene that has already decided whether to ask. The first two tests press
 * through the pop-up; the parameterised one covers the profiles that go straight on to the main
 * menu.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedAnalytics.h"
#include "engine/sdk/SimulatedConsentPlatform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/services/AdbomAdsManager.h"
#include "game/services/ConsentsManager.h"
#include "game/shared/MainThreadDispatcher.h"
#include "tests/scenes/SceneFixture.h"
#include "tests/sdk/SdkFixture.h"

namespace {

// The consent scene against the simulated consent platform; no server, so the settings wait runs its 5 s.
class ConsentScene : public scenes_tests::SceneTest {
protected:
    // The queue is static and outlives a test, so it is emptied on both sides: nothing queued by
    // one test is left for another.
    ConsentScene() { game::MainThreadDispatcher::ClearQueue(); }
    ~ConsentScene() override { game::MainThreadDispatcher::ClearQueue(); }

    // The profile has to be in place before the scene loads. A failed assertion in here leaves
    // only this function, and the test body carries on.
    void Start(const char* profile) {
        auto read =
            engine::SimulationProfile::Read(engine::SimulationProfile::Named(NORVASK_TEST_DATA, profile));
        ASSERT_TRUE(read.ok()) << read.error();
        engine::Sdk::UseProfile(read.value());
        ASSERT_TRUE(engine().LoadSceneNow(scenes::kFirstScene.buildIndex).ok());
        // The 5 s settings wait and half a second more for what follows it.
        RunFor(5.5);
    }
    bool Click(const std::string& name) {
        engine::GameObject* object = Find(name);
        // False stands both for an object that is not found and for a click the button refuses.
        return object && object->GetComponent<engine::Button>()->Click();
    }
    int EventCount(const std::string& name) {
        int n = 0;
        // The cast is to a reference, so analytics of another type throw std::bad_cast instead of
        // counting as no events.
        for (const auto& e : dynamic_cast<engine::SimulatedAnalytics&>(engine::Sdk::analytics()).events())
            n += e.name == name;
        return n;
    }
    bool PopUpShown() {
        engine::GameObject* canvas = Find("CustomGdprPopUpCanvas");
        return canvas && canvas->activeInHierarchy();
    }
};

}  // namespace

TEST_F(ConsentScene, RequiredConsentShowsThePopUpWhosePlayLeadsThroughTheFormToTheMainMenu) {
    Start("consent-required-accept");
    ASSERT_TRUE(PopUpShown());
    EXPECT_EQ(EventCount("GDPR_MyPopUp_SHOWN"), 1);
    // Tried before the toggle is on; the same click succeeds two lines later, so the toggle alone
    // makes the difference.
    EXPECT_FALSE(Click("PlayNowBtn")) << "the accept toggle is forced";
    ASSERT_TRUE(Click("IacceptBtn"));
    ASSERT_TRUE(Click("PlayNowBtn"));
    EXPECT_EQ(EventCount("GDPR_MyPopUp_Accepted"), 1);
    Step();
    EXPECT_FALSE(PopUpShown());
    EXPECT_TRUE(dynamic_cast<engine::SimulatedConsentPlatform&>(engine::Sdk::consent()).formShowing());
    RunFor(2.5);
    // The default is 0, so reading 1 shows that the value was really stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::AdbomAdsManager::PREF_PLAYER_IN_EEA, 0), 1);
    EXPECT_EQ(engine().activeScene().buildIndex(), scenes::kMainMenuScene.buildIndex);
}

// Turning the toggle on and off again leaves play refused: pressing it is no acceptance.
TEST_F(ConsentScene, AcceptToggledOffAgainRefusesPlayAndRecordsNoAcceptance) {
    Start("consent-required-accept");
    ASSERT_TRUE(Click("IacceptBtn"));
    // Both presses are asserted, so the refusal below comes after a full on-and-off and not after
    // a press that never landed.
    ASSERT_TRUE(Click("IacceptBtn"));
    EXPECT_FALSE(Click("PlayNowBtn"));
    EXPECT_EQ(EventCount("GDPR_MyPopUp_Accepted"), 0);
    EXPECT_TRUE(PopUpShown());
    EXPECT_EQ(engine().activeScene().buildIndex(), scenes::kFirstScene.buildIndex);
}

// A fresh run per profile: the consent flow and its services live once per run.
class ConsentSceneWithoutPopUp : public ConsentScene, public ::testing::WithParamInterface<const char*> {};

TEST_P(ConsentSceneWithoutPopUp, GoesOnToTheMainMenuWithNeitherPopUpNorFormRecord) {
    Start(GetParam());
    // On top of the 5.5 s in Start, which makes 6 s in all.
    RunFor(0.5);  // the slower of the two answers
    EXPECT_EQ(EventCount("GDPR_MyPopUp_SHOWN"), 0);
    EXPECT_EQ(engine().activeScene().buildIndex(), scenes::kMainMenuScene.buildIndex);
    // Asks for the key itself, as GetInt with a default of 0 could not tell a stored 0 from no
    // record.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(game::AdbomAdsManager::PREF_PLAYER_IN_EEA));
}

INSTANTIATE_TEST_SUITE_P(NotRequiredOrUpdateError, ConsentSceneWithoutPopUp,
                         ::testing::Values("default", "consent-update-error"));
