#pragma once
// `norvask play`: runs the game from its start scene, driven by a script or by standard input, and prints
// what happens. Exit codes: 0 played to the end (or quit), 1 a failed expectation or a bad command, 2 the run
// could not start (unreadable script or profile, unknown start scene). `--after FILE` (repeatable) first
// plays each FILE, in order and quietly, on the run's data folder (EarlierRuns.h), so that a walkthrough that
// continues another's data plays alone.
#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace app {

struct PlayOptions {
    std::string script;   // empty: commands from standard input
    std::string profile;  // SDK simulation profile
    std::string data;     // data folder; empty: a fresh one for a script, the usual one for a person
    int scene = 0;        // build index of the start scene
    // Folder the loopback remote server serves (relative paths from the source folder); "none": no server,
    // the game uses the shipped address.
    std::string remote = "assets/remote";
    bool interactive = false;  // a person at a terminal: a prompt, and a mistake does not end the session
    std::vector<std::string> after;  // walkthroughs played first on the same data folder, each as its
                                     // `# play:` line says
};

int RunPlay(const PlayOptions& options, std::istream& in, std::ostream& out);

// The options of `play`, as the command line and a walkthrough's `# play:` line (PlayLine.h) write them.
void AddPlayOptions(CLI::App& command, PlayOptions& options);
// Adds the `play` subcommand; its run sets `exitCode`.
void AddPlayCommand(CLI::App& cli, int& exitCode);

}  // namespace app
