/*
 * Tests the play command in-process: scripts are written to temporary folders, RunPlay is given
 * string streams in place of the terminal, and the tests judge it by exit code and printed text.
 * The later tests cover runs that continue earlier walkthroughs, and the options taken from a
 * script's first line. Expected strings are matched as parts of the output, so a change to the
 * wording of a message has to be made here as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/PlayCommand.h"
#include "app/PlayLine.h"
#include "tests/support/EngineFixture.h"

namespace {

// The build index at which the game keeps the demo scene.
constexpr int kDemoScene = 90;

struct PlayRun {
    int exitCode;
    std::string output;
};

// The options are taken by value, so a test can change its own copy between runs. Output is
// returned whatever the exit code, which lets a failing assertion print the whole run.
PlayRun Play(app::PlayOptions options, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    const int code = app::RunPlay(options, in, out);
    return {code, out.str()};
}

std::string WriteScript(const testing_support::TempFolder& folder, const std::string& text,
                        const std::string& name = "script.txt") {
    const auto path = folder.path() / name;
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the path is handed out. Writing the same name again in one folder replaces the
    // earlier script.
    std::ofstream(path) << text;
    return path.string();
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    // The search resumes one character after the last match's start, so overlapping matches count
    // too: "aa" is found twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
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
    // A script that starts and fails an expectation gives 1; one that cannot be read, or a scene
    // index that is not registered, gives 2 because nothing was played.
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
    // The path runs from the end of the marker to the end of its line. The marker is 43 characters
    // long, so with the marker at 10 and the newline at 73 the path is the 73 - 10 - 43 = 20
    // characters from 53.
    const std::string data =
        run.output.substr(at + marker.size(), run.output.find('\n', at) - at - marker.size());
    // RunPlay has already returned here, so the folder it announced must be gone by then.
    EXPECT_FALSE(std::filesystem::exists(data)) << data;
}

TEST(PlayCommand, StandardInputRunsUntilQuitAndAPipedMistakeEndsTheRun) {
    testing_support::TempFolder data;
    app::PlayOptions options;
    options.data = data.path().string();
    options.scene = kDemoScene;
    // The script option stays empty, so commands come from the input stream. The click before quit
    // is what produces the link line.
    PlayRun run = Play(options, "click ShowButton\nquit\nclick ShowButton\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[link] https://norvask.example/demo"), std::string::npos);
    EXPECT_EQ(run.output.find("> "), std::string::npos) << "no prompt without a terminal";

    // The mistake is on the first line and the click on the second, so the missing link line shows
    // that the run stopped at the mistake.
    run = Play(options, "fly\nclick ShowButton\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("[fail] line 1: unknown command 'fly'"), std::string::npos);
    EXPECT_EQ(run.output.find("[link]"), std::string::npos);

    // The input is the same as in the run above; only this flag differs. Now the click after the
    // mistake is played and a prompt is printed, while the exit code stays 1.
    options.interactive = true;
    run = Play(options, "fly\nclick ShowButton\n");
    EXPECT_EQ(run.exitCode, 1) << "a person may go on after a mistake; the run still reports it";
    EXPECT_NE(run.output.find("[link]"), std::string::npos);
    EXPECT_NE(run.output.find("> "), std::string::npos);
}

// `--after FILE` plays FILE first, quietly and with its own first line's options, on the run's data folder:
// what it leaves there is what the run finds. A failure of it ends the run, showing how it failed.
TEST(PlayCommand, AfterPlaysTheWalkthroughsARunContinuesFirstOnItsDataFolder) {
    testing_support::TempFolder folder;
    // The pref carries the evidence: playing scene 1 leaves it set in the data folder, and the
    // later script, which starts in scene 90, only looks for it.
    const std::string earlier =
        WriteScript(folder, "# play: --scene 1 --remote none\nwait 0.1\nexpect pref Unique_User_recorded 1\n",
                    "earlier.txt");
    const std::string failing =
        WriteScript(folder, "# play: --scene 90 --remote none\nexpect scene 5\n", "failing.txt");
    struct Case {
        const char* what;
        std::vector<std::string> after;
        int exitCode;
        std::vector<std::string> printed;
    };
    const Case cases[] = {
        {"continued",
         {earlier},
         0,
         {"[after] " + earlier + " played on this data folder", "[app] end of the script"}},
        {"alone",
         {},
         1,
         {"[fail] line 2: expected pref \"Unique_User_recorded\" = \"1\", but it is not set"}},
        {"twice, in order", {earlier, earlier}, 0, {"[after] " + earlier, "[after] " + earlier}},
        {"after a failure",
         {failing, earlier},
         1,
         {"[fail] line 2: expected scene 5",
          "[fail] " + failing + ", which this run continues, did not pass"}},
    };
    for (const Case& c : cases) {
        app::PlayOptions options;
        options.script = WriteScript(
            folder, "# play: --scene 90 --remote none\nexpect pref Unique_User_recorded 1\n", "later.txt");
        options.scene = 90;
        options.remote = "none";
        options.after = c.after;
        const PlayRun run = Play(options);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << "\n" << run.output;
        // The position carries over from one expected text to the next, so they must appear in
        // this order. Stepping one past each match makes the "twice" row need two separate
        // occurrences. The assertion has to come before the step, since adding one to npos would
        // wrap round to 0.
        std::size_t at = 0;
        for (const std::string& line : c.printed) {
            at = run.output.find(line, at);
            ASSERT_NE(at, std::string::npos) << c.what << ": " << line << "\n" << run.output;
            ++at;
        }
        EXPECT_EQ(Count(run.output, "wait 0.1"), 0u) << c.what << ": the earlier runs are quiet\n"
                                                     << run.output;
        // A passing run prints this line once, for itself; the walkthroughs played before it add
        // none. A failing run does not print it.
        EXPECT_EQ(Count(run.output, "[app] end of the script"), c.exitCode == 0 ? 1u : 0u) << c.what;
    }
}

// A walkthrough that would continue itself, at once or through another, cannot start.
TEST(PlayCommand, AWalkthroughThatContinuesItselfCannotStart) {
    testing_support::TempFolder folder;
    const std::string a = (folder.path() / "a.txt").string();
    const std::string b = (folder.path() / "b.txt").string();
    // Both paths are worked out before either file is written, since each file's first line names
    // the other.
    WriteScript(folder, "# play: --scene 90 --remote none --after " + b + "\nwait 0.1\n", "a.txt");
    WriteScript(folder, "# play: --scene 90 --remote none --after " + a + "\nwait 0.1\n", "b.txt");
    const std::string self = WriteScript(folder, "# play: --scene 90 --remote none\n", "self.txt");
    // The first pair is a loop through another file, a to b and back to a. The second is a direct
    // one: the file's own line names no predecessor, so the loop comes only from the option set
    // below.
    for (const auto& [script, after] : {std::pair{a, b}, std::pair{self, self}}) {
        auto options = app::ReadPlayLine(script);
        ASSERT_TRUE(options.ok()) << options.error();
        options.value().after = {after};
        const PlayRun run = Play(options.value());
        EXPECT_EQ(run.exitCode, 2) << script << "\n" << run.output;
        EXPECT_NE(run.output.find("would continue itself"), std::string::npos) << run.output;
    }
}

// `norvask play --script FILE` takes what the command line leaves out from the walkthrough's first line; the
// line's paths are the repository's.
TEST(PlayCommand, AWalkthroughsFirstLineFillsInWhatTheCommandLineLeavesOut) {
    testing_support::TempFolder folder;
    app::PlayOptions given;
    given.script = WriteScript(folder,
                               "# play: --scene 3 --remote none --profile assets/profiles/default.json "
                               "--after walkthroughs/tutorial.txt\nwait 1\n");
    given.scene = 90;
    // The predicate answers whether an option was given on the command line. Only --scene was, so
    // 90 stands against the line's 3, and the other options come from the line.
    auto options =
        app::WithPlayLine(given, [](const char* option) { return std::string(option) == "--scene"; });
    ASSERT_TRUE(options.ok()) << options.error();
    EXPECT_EQ(options->scene, 90) << "the command line wins";
    EXPECT_EQ(options->remote, "none");
    EXPECT_EQ(options->profile, std::string(NORVASK_SOURCE_DIR) + "/assets/profiles/default.json");
    EXPECT_EQ(options->after,
              std::vector<std::string>{std::string(NORVASK_SOURCE_DIR) + "/walkthroughs/tutorial.txt"});

    // An unknown option makes the whole line fail with an error instead of being skipped.
    given.script = WriteScript(folder, "# play: --scene 3 --fly\n");
    auto bad = app::WithPlayLine(given, [](const char*) { return false; });
    ASSERT_FALSE(bad.ok());
    EXPECT_NE(bad.error().find("its # play: line does not parse"), std::string::npos) << bad.error();
    given.script = WriteScript(folder, "wait 1\n");
    // The struct still holds scene 90, but the predicate says that nothing was given, so the value
    // is not kept and the scene falls back to 0.
    options = app::WithPlayLine(given, [](const char*) { return false; });
    ASSERT_TRUE(options.ok());
    EXPECT_EQ(options->scene, 0) << "no line: the defaults";
    EXPECT_EQ(options->remote, "assets/remote");
}
