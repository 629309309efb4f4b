/*
 * Turns a walkthrough's first line into play options and merges them with the command line's.
 * WithPlayLine has ReadPlayLine parse the script, then asks `given` about one option after
 * another, so a value typed on the command line wins over the script's.
 */
#include "app/PlayLine.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <string>

namespace app {
namespace {

constexpr std::string_view kMarker = "# play:";

std::string InRepository(const std::string& path) {
    // An empty path stays empty; joined to the source folder it would name that folder instead of
    // no path.
    if (path.empty() || std::filesystem::path(path).is_absolute()) return path;
    return (std::filesystem::path(NORVASK_SOURCE_DIR) / path).string();
}

}  // namespace

std::filesystem::path SourcePath(const std::filesystem::path& path) {
    if (path.empty() || path.is_absolute() || std::filesystem::exists(path)) return path;
    return std::filesystem::path(NORVASK_SOURCE_DIR) / path;
}

engine::Result<PlayOptions> ReadPlayLine(const std::filesystem::path& script) {
    std::ifstream in(script);
    if (!in) return engine::Fail("cannot read the script " + script.string());
    std::string first;
    std::getline(in, first);
    PlayOptions options;
    if (first.starts_with(kMarker)) {
        CLI::App line{"a walkthrough's # play: line", "play"};
        AddPlayOptions(line, options);
        try {
            // With the marker cut off, the text starts at the first option; false tells CLI11 that
            // no program name precedes it.
            line.parse(first.substr(kMarker.size()), false);
        } catch (const CLI::ParseError& e) {
            return engine::Fail(script.string() + ": its # play: line does not parse: " + e.what());
        }
    }
    // Set after parsing, so the result names the file just read whatever its line says.
    options.script = script.string();
    options.profile = InRepository(options.profile);
    for (std::string& earlier : options.after) earlier = InRepository(earlier);
    return options;
}

engine::Result<PlayOptions> WithPlayLine(const PlayOptions& commandLine,
                                         const std::function<bool(const char* option)>& given) {
    if (commandLine.script.empty() || !std::filesystem::is_regular_file(commandLine.script))
        return commandLine;
    auto line = ReadPlayLine(commandLine.script);
    if (!line) return engine::Fail(line.error());
    PlayOptions options = commandLine;
    if (!given("--profile")) options.profile = line->profile;
    if (!given("--data")) options.data = line->data;
    if (!given("--scene")) options.scene = line->scene;
    if (!given("--remote")) options.remote = line->remote;
    // A given --after replaces the line's list whole; the two are not joined.
    if (!given("--after")) options.after = line->after;
    return options;
}

}  // namespace app
