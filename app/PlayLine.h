#pragma once
// A walkthrough names the options it is played with on its first line, in the words of `norvask play`:
//     # play: --scene 1 --remote assets/remote --after walkthroughs/tutorial.txt
// Its paths (profile, the walkthroughs it continues) are the repository's: relative ones are taken from the
// source folder, wherever the run starts. The remote folder is resolved as `play` resolves it. A file without
// such a line is played with the defaults.
#include <filesystem>
#include <functional>

#include "app/PlayCommand.h"
#include "engine/core/Result.h"

namespace app {

// The options of the walkthrough at `script` (their `script` is that file), or why its line does not parse.
engine::Result<PlayOptions> ReadPlayLine(const std::filesystem::path& script);

// The options of the command line with the script's `# play:` line filling in each option the command line
// does not give (`given("--scene")`), so that `norvask play --script FILE` plays a walkthrough as its line
// says; an unreadable script is left for the run to report.
engine::Result<PlayOptions> WithPlayLine(const PlayOptions& commandLine,
                                         const std::function<bool(const char* option)>& given);

// A path named on a `# play:` line or on the command line: as given when it exists, else under the source
// folder (so that a run from another folder finds the repository's files).
std::filesystem::path SourcePath(const std::filesystem::path& path);

}  // namespace app
