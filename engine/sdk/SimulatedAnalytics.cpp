#include "engine/sdk/SimulatedAnalytics.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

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

void SimulatedAnalytics::Append(const AnalyticsEvent& event) {
    nlohmann::json line = {{"frame", event.frame}, {"time", event.time}, {"name", event.name}};
    if (event.value) line["value"] = *event.value;
    if (!event.parameters.empty()) line["parameters"] = event.parameters;
    const auto file = DataFolder::Root() / kFileName;
    std::ofstream out(file, std::ios::app | std::ios::binary);
    // Names and values come from the game, not from outside: anything that is not UTF-8 is replaced, not
    // fatal.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out && !writeFailing_) Log::Error("Analytics: cannot append to " + file.string());
    writeFailing_ = !out;
}

}  // namespace engine
