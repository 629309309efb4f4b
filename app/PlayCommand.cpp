#include "app/PlayCommand.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/EarlierRuns.h"
#include "app/GameSetup.h"
#include "app/PlayLine.h"
#include "app/RemoteRunSettings.h"
#include "app/RemoteServer.h"
#include "app/ScriptDriver.h"
#include "app/TemporaryRunFolder.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/Settings.h"

namespace app {
namespace {

constexpr int kFailed = 1;
constexpr int kCannotStart = 2;

constexpr const char* kDataFolderPrefix = "norvask-data-";

// What killed runs of the console left in the temporary folder: the data folders of scripts that no live run
// holds, and the folders of an older console (its data folders and its folders of a run's settings, which
// held the text key and vector), once nothing has changed in them for an hour.
void RemoveWhatKilledRunsLeft() {
    std::error_code ec;
    const auto temporary = std::filesystem::temp_directory_path(ec);
    if (ec) return;
    TemporaryRunFolder::RemoveLeftovers(temporary, kDataFolderPrefix);
    for (const char* older : {"norvask-play-", "norvask-remote-"})
        TemporaryRunFolder::RemoveUnlockedLeftovers(temporary, older, std::chrono::hours(1));
}

// The data folder of one run. A script plays a fresh installation unless told otherwise, so that a
// walkthrough gives the same result every time; its folder is removed afterwards (or by the next run, when
// this one is killed).
class RunDataFolder {
public:
    RunDataFolder(const PlayOptions& options, std::ostream& out) {
        std::filesystem::path root = engine::DataFolder::DefaultRoot();
        if (!options.data.empty()) {
            root = options.data;
        } else if (!options.script.empty()) {
            temporary_ = std::make_unique<TemporaryRunFolder>(kDataFolderPrefix);
            if (!temporary_->path().empty()) {
                root = temporary_->path();
                out << "[data] a fresh data folder for the script: " << root.string() << '\n';
            }
        }
        engine::DataFolder::SetRoot(root);
        engine::PlayerPrefs::Close();  // the store opens again in this folder
    }
    ~RunDataFolder() {
        engine::PlayerPrefs::Close();
        engine::DataFolder::SetRoot(engine::DataFolder::DefaultRoot());
    }
    RunDataFolder(const RunDataFolder&) = delete;
    RunDataFolder& operator=(const RunDataFolder&) = delete;

private:
    std::unique_ptr<TemporaryRunFolder> temporary_;
};

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

// Loads the settings; with a remote folder, starts the loopback server and loads the run's settings that
// point at it. Without the settings the services that need keys stay off; the game itself still runs.
engine::Result<std::shared_ptr<RemoteServer>> LoadSettings(const PlayOptions& options, std::ostream& out) {
    const std::filesystem::path shipped = game::Settings::DefaultFile(NORVASK_SOURCE_DIR);
    if (auto settings = game::Settings::Load(shipped); !settings) {
        out << "[error] " << settings.error() << '\n';
        return std::shared_ptr<RemoteServer>();
    }
    if (options.remote == "none") return std::shared_ptr<RemoteServer>();
    std::filesystem::path folder = options.remote;
    if (folder.is_relative() && !std::filesystem::exists(folder))
        folder = std::filesystem::path(NORVASK_SOURCE_DIR) / folder;
    auto server = RemoteServer::Start(folder);
    if (!server) return engine::Fail(server.error());
    if (auto loaded = LoadRemoteRunSettings(shipped, (*server)->BaseUrl()); !loaded)
        return engine::Fail(loaded.error());
    out << "[server] serving " << (*server)->folder().string() << " on 127.0.0.1:" << (*server)->port()
        << '\n';
    return std::shared_ptr<RemoteServer>(std::move(server).value());
}

int RunLines(ScriptDriver& driver, std::istream& in, std::ostream& out, bool interactive) {
    driver.Report();
    std::string line;
    int number = 0;
    bool failed = false;
    while (!driver.quitting()) {
        if (interactive) out << "> " << std::flush;
        if (!std::getline(in, line)) break;
        auto done = driver.RunLine(line, ++number);
        if (done) continue;
        out << "[fail] " << done.error() << '\n';
        if (!interactive) return kFailed;
        failed = true;
    }
    return failed ? kFailed : 0;
}

}  // namespace

int RunPlay(const PlayOptions& options, std::istream& in, std::ostream& out) {
    std::string script;
    if (!options.script.empty() && !ReadFile(options.script, script)) {
        out << "[fail] cannot read the script " << options.script << '\n';
        return kCannotStart;
    }
    SetGameIdentity();
    RemoveWhatKilledRunsLeft();
    RunDataFolder data(options, out);
    if (const int code = PlayEarlierRuns(options, out); code != 0) return code;
    auto remote = LoadSettings(options, out);
    if (!remote) {
        out << "[fail] cannot start the remote server: " << remote.error() << '\n';
        return kCannotStart;
    }
    engine::Engine engine;
    RegisterScenes(engine);
    if (!options.profile.empty()) {
        if (auto applied = ApplySimulationProfile(engine, options.profile); !applied) {
            out << "[fail] " << applied.error() << '\n';
            return kCannotStart;
        }
    }
    ConsoleHooks hooks = MakeConsoleHooks();
    hooks.remote = *remote;
    ScriptDriver driver(engine, out, hooks);
    if (auto loaded = engine.LoadSceneNow(options.scene); !loaded) {
        out << "[fail] cannot start: " << loaded.error() << '\n';
        return kCannotStart;
    }
    if (options.script.empty()) return RunLines(driver, in, out, options.interactive);
    if (auto played = driver.RunScript(script); !played) {
        out << "[fail] " << played.error() << '\n';
        return kFailed;
    }
    out << "[app] " << (driver.quitting() ? "quit" : "end of the script") << '\n';
    return 0;
}

void AddPlayOptions(CLI::App& command, PlayOptions& options) {
    command.add_option("--script", options.script, "File of commands to run (default: standard input)");
    command.add_option("--profile", options.profile, "SDK simulation profile (JSON)");
    command.add_option("--data", options.data, "Data folder (default: a fresh one for a script)");
    command.add_option("--scene", options.scene, "Build index of the start scene")->capture_default_str();
    command
        .add_option("--remote", options.remote,
                    "Folder the loopback remote server serves on 127.0.0.1, or none for the shipped address")
        ->capture_default_str();
    command.add_option("--after", options.after,
                       "Walkthrough to play first, quietly, on the same data folder (repeatable, in order)");
}

void AddPlayCommand(CLI::App& cli, int& exitCode) {
    auto options = std::make_shared<PlayOptions>();
    CLI::App* play = cli.add_subcommand("play", "Play the game from a script or from commands typed in");
    AddPlayOptions(*play, *options);
    play->callback([options, play, &exitCode] {
        options->interactive = options->script.empty() && isatty(STDIN_FILENO);
        // A walkthrough's own `# play:` line fills in what the command line leaves out.
        if (auto named =
                WithPlayLine(*options, [play](const char* option) { return play->count(option) > 0; });
            !named) {
            std::cout << "[fail] cannot start: " << named.error() << '\n';
            exitCode = kCannotStart;
        } else {
            exitCode = RunPlay(*named, std::cin, std::cout);
        }
    });
}

}  // namespace app
