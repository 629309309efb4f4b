#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/PlayCommand.h"
#include "tests/support/EngineFixture.h"

namespace {

// The build index at which the game keeps the demo scene.
constexpr int kDemoScene = 90;

struct PlayRun {
    int exitCode;
    std::string output;
};

PlayRun Play(app::PlayOptions options, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    const int code = app::RunPlay(options, in, out);
    return {code, out.str()};
}

std::string WriteScript(const testing_support::TempFolder& folder, const std::string& text) {
    const auto path = folder.path() / "script.txt";
    std::ofstream(path) << text;
    return path.string();
}

}  // namespace

TEST(PlayCommand, ExitCodesTellPlayedFromFailedFromNotStarted) {
    testing_support::TempFolder folder;
    struct Case {
        const char* what;
        std::string script;  // "" for none
        int scene;
        int exitCode;
        const char* output;
    };
    const Case cases[] = {
        {"walkthrough", std::string(NORVASK_SOURCE_DIR) + "/walkthroughs/demo.txt", kDemoScene, 0,
         "[app] quit"},
        {"failed expect", WriteScript(folder, "expect scene 2\n"), 0, 1, "[fail] line 1: expected scene 2"},
        {"missing script", (folder.path() / "none.txt").string(), 0, 2, "[fail] cannot read the script"},
        {"unknown scene", std::string(NORVASK_SOURCE_DIR) + "/walkthroughs/demo.txt", 7, 2,
         "no scene with build index 7"},
    };
    for (const Case& c : cases) {
        app::PlayOptions options;
        options.script = c.script;
        options.scene = c.scene;
        const PlayRun run = Play(options);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << "\n" << run.output;
        EXPECT_NE(run.output.find(c.output), std::string::npos) << c.what << "\n" << run.output;
    }
}

TEST(PlayCommand, AScriptPlaysAFreshInstallationThatIsRemovedAfterwards) {
    testing_support::TempFolder folder;
    app::PlayOptions options;
    options.script = WriteScript(folder, "wait 0.1\n");
    const PlayRun run = Play(options);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string marker = "[data] a fresh data folder for the script: ";
    const auto at = run.output.find(marker);
    ASSERT_NE(at, std::string::npos) << run.output;
    const std::string data =
        run.output.substr(at + marker.size(), run.output.find('\n', at) - at - marker.size());
    EXPECT_FALSE(std::filesystem::exists(data)) << data;
}

TEST(PlayCommand, StandardInputRunsUntilQuitAndAPipedMistakeEndsTheRun) {
    testing_support::TempFolder data;
    app::PlayOptions options;
    options.data = data.path().string();
    options.scene = kDemoScene;
    PlayRun run = Play(options, "click ShowButton\nquit\nclick ShowButton\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[link] https://norvask.example/demo"), std::string::npos);
    EXPECT_EQ(run.output.find("> "), std::string::npos) << "no prompt without a terminal";

    run = Play(options, "fly\nclick ShowButton\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("[fail] line 1: unknown command 'fly'"), std::string::npos);
    EXPECT_EQ(run.output.find("[link]"), std::string::npos);

    options.interactive = true;
    run = Play(options, "fly\nclick ShowButton\n");
    EXPECT_EQ(run.exitCode, 1) << "a person may go on after a mistake; the run still reports it";
    EXPECT_NE(run.output.find("[link]"), std::string::npos);
    EXPECT_NE(run.output.find("> "), std::string::npos);
}
