/*
 * Checks the start flow that runs from the main menu scene straight into a chapter, with no button
 * pressed. The saved level in PlayerPrefs decides which chapter opens, and the simulated analytics
 * record shows whether the first-run event was sent. Both depend on stored state, so each test
 * sets its keys before it visits the menu.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedAnalytics.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/AfterConsentsSystemsInitializers.h"
#include "scenes/StartFlowStandIn.h"
#include "tests/scenes/SceneFixture.h"

using engine::PlayerPrefs;

namespace {

class MainMenuStandIn : public scenes_tests::SceneTest {
protected:
    void Visit() {
        ASSERT_TRUE(engine().LoadSceneNow(scenes::kMainMenuScene.buildIndex).ok());
        Step(2);
    }
    // Counts the recorded events of that name. When `value` is given it ends up with the value of
    // the last match that carries one, and is left untouched if none does. The reference cast
    // throws std::bad_cast if the analytics in use are not the simulated ones.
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

// Only a chapter's build index is continued; anything else in the store starts the tutorial.
TEST_F(MainMenuStandIn, ContinuesTheSavedChapterOnlyWhenItIsAChapterIndex) {
    const struct {
        std::optional<int> saved;
        int loaded;
    } cases[] = {{std::nullopt, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {0, 2}, {1, 2}, {6, 2}, {-3, 2}, {90, 2}};
    for (const auto& c : cases) {
        // -100 only labels the case with nothing saved; no saved value in the table equals it.
        SCOPED_TRACE(c.saved.value_or(-100));
        // Clearing the key first keeps one case's value from reaching the next, and makes the
        // nullopt case a truly absent key.
        PlayerPrefs::DeleteKey(scenes::StartFlowStandIn::kLastLevelKey);
        if (c.saved) PlayerPrefs::SetInt(scenes::StartFlowStandIn::kLastLevelKey, *c.saved);
        EXPECT_EQ(scenes::StartFlowStandIn::ChapterToContinue(), c.loaded);
    }
    // The choice is now followed through a real load: with 3 saved, the two frames of Visit are
    // enough to leave the menu for chapter one.
    PlayerPrefs::SetInt(scenes::StartFlowStandIn::kLastLevelKey, 3);
    Visit();
    EXPECT_EQ(engine().activeScene().buildIndex(), scenes::kChapterOneScene.buildIndex);
}

TEST_F(MainMenuStandIn, StartUpRunsOncePerRunAndSendsTheFirstRunEventOncePerInstallation) {
    Visit();
    std::string value;
    EXPECT_EQ(EventCount("AppIdentifier", &value), 1);
    EXPECT_EQ(value, "Key=" + engine::Application::identifier() + ";");
    EXPECT_EQ(PlayerPrefs::GetInt(game::AfterConsentsSystemsInitializers::PREF_UNIQUE_USER, 0), 1);
    EXPECT_TRUE(dynamic_cast<engine::SimulatedAnalytics&>(engine::Sdk::analytics()).initialized());
    // Back in the menu in the same run: the menu starts itself, the start-up sequence does not run again.
    Visit();
    EXPECT_EQ(engine().activeScene().buildIndex(), scenes::kTutorialScene.buildIndex);
    EXPECT_EQ(EventCount("AppIdentifier"), 1);
}

TEST_F(MainMenuStandIn, AnInstallationThatSentTheFirstRunEventSendsItNoMore) {
    // Set before the visit, because the start-up looks at this flag when it decides whether to
    // send the event.
    PlayerPrefs::SetInt(game::AfterConsentsSystemsInitializers::PREF_UNIQUE_USER, 1);
    Visit();
    EXPECT_EQ(EventCount("AppIdentifier"), 0);
    EXPECT_EQ(engine().activeScene().buildIndex(), scenes::kTutorialScene.buildIndex);
}
