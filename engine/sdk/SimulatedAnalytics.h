#pragma once
// The analytics SDK of the headless game: each custom event is kept in memory, in order and with its frame,
// for tests and the console, and appended as one JSON line to analytics.jsonl in the data folder. A failed
// write is logged once per run of failures and changes nothing else. Before its first line the log's
// unfinished last line (a run killed while writing it) is cut back, so that every line stays one event; a
// log that is no regular file (a pipe, a folder) is left alone with a warning and the events stay in memory.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/AnalyticsSdk.h"

namespace engine {

struct AnalyticsEvent {
    std::uint64_t frame = 0;
    double time = 0;  // real time since start
    std::string name{};
    std::optional<std::string> value{};
    std::map<std::string, std::string> parameters{};
};

class SimulatedAnalytics : public AnalyticsSdk {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    void Initialize() override { initialized_ = true; }
    void InitializePushNotifications() override { pushInitialized_ = true; }
    void RegisterForPushNotifications() override { pushRegistered_ = true; }

    void CustomEvent(std::string_view name) override;
    void CustomEvent(std::string_view name, std::string_view value) override;
    void CustomEvent(std::string_view name, const std::map<std::string, std::string>& parameters) override;

    const std::vector<AnalyticsEvent>& events() const { return events_; }
    bool initialized() const { return initialized_; }
    bool pushInitialized() const { return pushInitialized_; }
    bool pushRegistered() const { return pushRegistered_; }

private:
    void Record(AnalyticsEvent event);
    void Append(const AnalyticsEvent& event);
    // Once, before the first line: a pipe or a folder in the log's place is not used, and an unfinished last
    // line is cut back.
    void CheckLog();

    std::vector<AnalyticsEvent> events_;
    bool initialized_ = false;
    bool pushInitialized_ = false;
    bool pushRegistered_ = false;
    bool writeFailing_ = false;
    bool logChecked_ = false;
    bool logUnusable_ = false;
};

}  // namespace engine
