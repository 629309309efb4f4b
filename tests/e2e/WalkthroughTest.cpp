#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/GameSetup.h"
#include "app/PlayCommand.h"
#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "scenes/GameScenes.h"
#include "tests/support/EngineFixture.h"

namespace {

std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(std::string(NORVASK_SOURCE_DIR) + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tutorial's scene loaded as the game loads it, driven by the console's driver with the game's hooks.
class TutorialWalkthrough : public testing_support::EngineTest {
protected:
    TutorialWalkthrough() {
        engine::PlayerPrefs::Reopen();
        app::RegisterScenes(engine());
    }
    ~TutorialWalkthrough() override { engine::PlayerPrefs::Close(); }

    std::ostringstream out;
};

}  // namespace

TEST_F(TutorialWalkthrough, PlaysFromTheTutorialsStartToChapterOne) {
    const std::string script = ReadSourceFile("walkthroughs/tutorial.txt");
    ASSERT_FALSE(script.empty());
    app::ScriptDriver driver(engine(), out, app::MakeConsoleHooks());
    ASSERT_TRUE(engine().LoadSceneNow(scenes::kTutorialScene.buildIndex).ok());
    auto played = driver.RunScript(script);
    ASSERT_TRUE(played.ok()) << played.error() << "\n" << out.str();
    EXPECT_EQ(engine().activeScene().buildIndex(), scenes::kChapterOneScene.buildIndex);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Last_LevelPROG"), 3);
    EXPECT_FALSE(LoggedError("")) << "the tutorial plays without a logged error\n" << out.str();
}

// `make run` plays the whole game so far from the first scene: the tutorial's own lines after the stand-in
// for the consent step and the main menu.
TEST(GameWalkthrough, PlaysFromTheFirstSceneThroughTheTutorial) {
    const std::string game = ReadSourceFile("walkthroughs/game.txt");
    const std::string tutorial = ReadSourceFile("walkthroughs/tutorial.txt");
    ASSERT_FALSE(tutorial.empty());
    EXPECT_NE(game.find(tutorial), std::string::npos) << "game.txt holds the tutorial's walkthrough as it is";
    app::PlayOptions options;
    options.script = std::string(NORVASK_SOURCE_DIR) + "/walkthroughs/game.txt";
    std::istringstream in;
    std::ostringstream out;
    EXPECT_EQ(app::RunPlay(options, in, out), 0) << out.str();
    EXPECT_NE(out.str().find("[scene] loaded 3 Level_1"), std::string::npos) << out.str();
}
