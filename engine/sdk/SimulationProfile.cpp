/*
 * Turns a JSON profile file into the settings of the simulated SDKs. Read loads the text and
 * passes it to Parse, and both report failure through Result. LoadOrDefault ends that chain by
 * logging the error, so its caller gets a usable profile either way. The tables give the spellings
 * of the enum values in the JSON.
 */
#include "engine/sdk/SimulationProfile.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"

namespace engine {
namespace {

constexpr json::EnumName<AdLoadOutcome> kLoadOutcomes[] = {
    {"fill", AdLoadOutcome::Fill}, {"no-fill", AdLoadOutcome::NoFill}, {"error", AdLoadOutcome::Error}};
constexpr json::EnumName<AdShowOutcome> kShowOutcomes[] = {{"show", AdShowOutcome::Show},
                                                           {"fail", AdShowOutcome::Fail}};
constexpr json::EnumName<CallbackThread> kThreads[] = {{"main", CallbackThread::Main},
                                                       {"worker", CallbackThread::Worker}};
constexpr json::EnumName<ConsentAnswer> kAnswers[] = {{"accept", ConsentAnswer::Accept},
                                                      {"reject", ConsentAnswer::Reject}};

}  // namespace

// The unnamed parameter carries no value; its type picks the table.
std::span<const json::EnumName<AdLoadOutcome>> NamesOf(AdLoadOutcome) {
    return kLoadOutcomes;
}
std::span<const json::EnumName<AdShowOutcome>> NamesOf(AdShowOutcome) {
    return kShowOutcomes;
}
std::span<const json::EnumName<CallbackThread>> NamesOf(CallbackThread) {
    return kThreads;
}
std::span<const json::EnumName<ConsentAnswer>> NamesOf(ConsentAnswer) {
    return kAnswers;
}

Result<SimulationProfile> SimulationProfile::Parse(std::string_view text) {
    return json::ParseLocal<SimulationProfile>(text);
}

Result<SimulationProfile> SimulationProfile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = Parse(text.str());
    // Parse knows only the text, so the path is added here to show which file is wrong.
    if (!parsed) return Fail(file.string() + ": " + parsed.error());
    return parsed;
}

SimulationProfile SimulationProfile::LoadOrDefault(const std::filesystem::path& file) {
    auto read = Read(file);
    if (read) return std::move(read).value();
    Log::Error("Simulation profile " + read.error() + "; using the default profile");
    // The fallback is whole, not per key: one wrong value discards the file's other settings too.
    return {};
}

std::filesystem::path SimulationProfile::Named(const std::filesystem::path& sourceDir,
                                               std::string_view name) {
    // Only builds the path, without checking that the file exists; "default" gives
    // assets/profiles/default.json under sourceDir.
    return sourceDir / "assets" / "profiles" / (std::string(name) + ".json");
}

}  // namespace engine
