// A careless player in each scene: random presses, clicks, walks, turns, looks and waits (a fixed seed per
// scene) for minutes of game time, through the console's driver. Nothing logs an engine error, nothing
// moves to a position that is not a number or falls below the ground, and afterwards the scene, loaded
// again, still plays its walkthrough to the end.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/RemoteRunSettings.h"
#include "app/RemoteServer.h"
#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/services/Settings.h"
#include "game/shared/Layers.h"
#include "tests/support/EngineFixture.h"

namespace {

// A scene the monkey plays in and the walkthrough it must still play afterwards (a script file, or the
// script itself when it starts with a command). A new scene is one more row.
struct MonkeyScene {
    const char* name;
    int buildIndex;
    int playsIn;  // the scene the monkey is kept in: a click that leaves it loads the row's scene again
    const char* walkthrough;
    unsigned seed;
};

const MonkeyScene kScenes[] = {
    // After the menu's 13-second opening, play continues the saved progress (the tutorial on a fresh folder),
    // behind the interstitial that the minutes of the monkey have let through the cool-down.
    {"MainMenu", 1, 1,
     "wait 13.1\nexpect active MainPanel\nclick PlayBtn\nwait 10\nexpect scene Tuto_Scene\n", 101},
    {"Tuto_Scene", 2, 2, "walkthroughs/tutorial.txt", 202},
    {"Level_1", 3, 3, "walkthroughs/chapter-one.txt", 303},
    {"Level_2", 4, 4, "walkthroughs/chapter-two.txt", 404},
    {"Level_3", 5, 5, "walkthroughs/chapter-three.txt", 505},
};

constexpr double kMonkeySeconds = 4 * 60;  // of game time in the scene
constexpr int kMostCommands = 20000;       // ample for those minutes, unless the game stands still
constexpr float kBelowTheGround = -1.0f;   // every floor and the garden's ground are at 0 or above

std::string ScriptOf(const char* walkthrough) {
    const std::string text = walkthrough;
    if (text.find('\n') != std::string::npos) return text;
    std::ifstream in(std::string(NORVASK_SOURCE_DIR) + "/" + text);
    std::ostringstream script;
    script << in.rdbuf();
    return script.str();
}

class Monkey {
public:
    Monkey(engine::Engine& engine, unsigned seed) : engine_(engine), random_(seed) {}

    // One careless act, as console lines: often a walk up to something usable and a press of the use button.
    std::vector<std::string> NextLines() {
        static const char* const kButtons[] = {"Jump", "Drop", "StandUP", "Pause"};
        // Weights of: use something, press a button, walk, strafe, turn, look, wait, click.
        std::discrete_distribution<int> act({3, 2, 2, 1, 2, 1, 1, 1});
        switch (act(random_)) {
            case 0:
                return {GotoLine(), "press Jump"};
            case 1:
                return {std::string("press ") + kButtons[Pick(4)]};
            case 2:
                return {"walk " + Number(0.1, 2.5) + " " + Number(-1, 1)};
            case 3:
                return {"strafe " + Number(0.1, 1.5) + " " + Number(-1, 1)};
            case 4:
                return {"turn " + Number(-180, 180)};
            case 5:
                return {"look " + Number(-80, 80)};
            case 6:
                return {"wait " + Number(0.05, 3)};
            default:
                return {ClickLine()};
        }
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    std::string Number(double low, double high) {
        return std::to_string(std::uniform_real_distribution<double>(low, high)(random_));
    }
    std::string Any(const char* verb, const std::vector<std::string>& paths) {
        if (paths.empty()) return "wait 0.1";
        return std::string(verb) + " \"" +
               paths[static_cast<std::size_t>(Pick(static_cast<int>(paths.size())))] + "\"";
    }
    // Anything shown on the interactable layer.
    std::string GotoLine() {
        std::vector<std::string> usable;
        for (engine::GameObject* object : engine_.AllObjects())
            if (object->layer == game::Layers::interactable && object->activeInHierarchy())
                usable.push_back(object->path());
        return Any("goto", usable);
    }
    // Any button the player can touch now, the pause panel's and the win panel's included.
    std::string ClickLine() {
        std::vector<std::string> shown;
        for (engine::GameObject* object : engine_.AllObjects())
            if (auto* button = object->GetComponent<engine::Button>(); button && button->IsTouchable())
                shown.push_back(object->path());
        return Any("click", shown);
    }

    engine::Engine& engine_;
    std::mt19937 random_;
};

class MonkeyTest : public testing_support::EngineTest, public testing::WithParamInterface<MonkeyScene> {
protected:
    MonkeyTest() {
        engine::PlayerPrefs::Reopen();
        app::RegisterScenes(engine());
    }
    // The game as the console runs it: the shipped settings, pointed at the loopback server.
    void SetUp() override {
        const std::filesystem::path shipped = game::Settings::DefaultFile(NORVASK_SOURCE_DIR);
        ASSERT_TRUE(game::Settings::Load(shipped).ok());
        auto started = app::RemoteServer::Start(std::filesystem::path(NORVASK_SOURCE_DIR) / "assets/remote");
        ASSERT_TRUE(started.ok()) << started.error();
        server_ = std::move(started).value();
        auto loaded = app::LoadRemoteRunSettings(shipped, server_->BaseUrl());
        ASSERT_TRUE(loaded.ok()) << loaded.error();
    }
    ~MonkeyTest() override { engine::PlayerPrefs::Close(); }

    // Nothing has a position that is not a number, and no body or character is below the ground.
    void CheckPositions(const std::string& after) {
        for (engine::GameObject* object : engine().AllObjects()) {
            const engine::Vector3 p = object->transform().position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))
                << object->name << " after " << after;
            const bool moves = object->GetComponent<engine::Rigidbody>() != nullptr ||
                               object->GetComponent<engine::CharacterController>() != nullptr;
            if (moves && object->activeInHierarchy()) {
                ASSERT_GE(p.y, kBelowTheGround) << object->name << " fell through the floor after " << after;
            }
        }
    }

    std::ostringstream out;

private:
    std::unique_ptr<app::RemoteServer> server_;
};

TEST_P(MonkeyTest, ACarelessPlayerBreaksNothingAndTheWalkthroughStillPlays) {
    const MonkeyScene& scene = GetParam();
    app::ScriptDriver driver(engine(), out, app::MakeConsoleHooks());
    ASSERT_TRUE(engine().LoadSceneNow(scene.buildIndex).ok());
    Monkey monkey(engine(), scene.seed);
    const double start = engine::Time::time();
    int number = 1;
    for (; engine::Time::time() - start < kMonkeySeconds && number <= kMostCommands; ++number) {
        const std::vector<std::string> lines = monkey.NextLines();
        for (const std::string& one : lines)
            (void)driver.RunLine(one, number);  // a refusal is the player's own
        const std::string& line = lines.front();
        CheckPositions(line);
        if (HasFatalFailure()) return;
        if (engine().activeScene().buildIndex() != scene.playsIn) {
            ASSERT_TRUE(engine().LoadSceneNow(scene.buildIndex).ok()) << "after " << line;
        }
        ASSERT_FALSE(LoggedError("")) << "after " << line << "\n"
                                      << out.str().substr(out.str().size() - 4000);
    }
    EXPECT_LE(number, kMostCommands) << "the game stood still: " << engine::Time::time() - start << " s";
    out.str("");
    // Started afresh, as the game's own ways out of a paused scene leave the time running.
    engine::Time::timeScale = 1;
    ASSERT_TRUE(engine().LoadSceneNow(scene.buildIndex).ok());
    auto played = driver.RunScript(ScriptOf(scene.walkthrough));
    ASSERT_TRUE(played.ok()) << played.error() << "\n" << out.str();
    EXPECT_FALSE(LoggedError("")) << out.str();
}

INSTANTIATE_TEST_SUITE_P(EachScene, MonkeyTest, testing::ValuesIn(kScenes),
                         [](const testing::TestParamInfo<MonkeyScene>& row) { return row.param.name; });

}  // namespace
