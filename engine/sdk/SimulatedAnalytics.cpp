#include "engine/sdk/SimulatedAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/files/DataFiles.h"

namespace engine {

void SimulatedAnalytics::CustomEvent(std::string_view name) {
    Record({.name = std::string(name)});
}

void SimulatedAnalytics::CustomEvent(std::string_view name, std::string_view value) {
    Record({.name = std::string(name), .value = std::string(value)});
}

void SimulatedAnalytics::CustomEvent(std::string_view name,
                                     const std::map<std::string, std::string>& parameters) {
    Record({.name = std::string(name), .parameters = parameters});
}

void SimulatedAnalytics::Record(AnalyticsEvent event) {
    event.frame = Time::frameCount();
    event.time = Time::realtimeSinceStartup();
    events_.push_back(std::move(event));
    Append(events_.back());
}

void SimulatedAnalytics::CheckLog() {
    logChecked_ = true;
    if (DataFiles::IsNotAFile(kFileName)) {
        Log::Warning(std::string("Analytics: the event log ") + kFileName +
                     " is not a file; this run keeps its events in memory only");
        logUnusable_ = true;
        return;
    }
    // A log that cannot be read cannot be appended to either: the append says why.
    static_cast<void>(DataFiles::CutUnfinishedLine(kFileName));
}

void SimulatedAnalytics::Append(const AnalyticsEvent& event) {
    if (!logChecked_) CheckLog();
    if (logUnusable_) return;
    nlohmann::json line = {{"frame", event.frame}, {"time", event.time}, {"name", event.name}};
    if (event.value) line["value"] = *event.value;
    if (!event.parameters.empty()) line["parameters"] = event.parameters;
    // Names and values come from the game, not from outside: anything that is not UTF-8 is replaced, not
    // fatal. The line goes out whole with its end, so a run killed or cut short by a full disk leaves only
    // whole lines.
    const auto appended = DataFiles::AppendWhole(
        kFileName, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
    if (!appended && !writeFailing_) Log::Error("Analytics: cannot append an event: " + appended.error());
    writeFailing_ = !appended;
}

}  // namespace engine
