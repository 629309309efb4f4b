/*
 * Turns what happened since the last print into labelled console lines. Scene loads, opened links
 * and feed records stay in their sources, and a counter for each source marks how far it has been
 * printed. Log entries arrive by a listener instead, possibly on another thread, so they wait in a
 * locked queue that Print empties last.
 */
#include "app/ConsoleEventLog.h"

#include <mutex>
#include <ostream>

#include "app/SceneLoadRecorder.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace app {

namespace {

// The services whose info lines the console shows, by the prefix they write.
struct ServiceLine {
    std::string_view prefix;
    std::string_view label;
};
constexpr ServiceLine kServiceLines[] = {
    {"Remote configuration: ", "[remote] "},
    {"Internet monitor: ", "[monitor] "},
    {"Main menu: ", "[menu] "},
};

// The console's line for a log entry: every error, every refused link, and the info lines of the services
// above.
std::string LineOf(const engine::LogEntry& entry) {
    // The order of the tests matters: errors pass whatever their text, warnings only with this one
    // prefix, and the table below is reached by info entries alone. An empty result means the
    // entry is not shown.
    if (entry.level == engine::LogLevel::Error) return "[error] " + entry.message;
    if (entry.level == engine::LogLevel::Warning && entry.message.starts_with("Refused to open the link "))
        return "[warning] " + entry.message;
    if (entry.level != engine::LogLevel::Info) return "";
    // The label replaces the prefix, so "Main menu: ready" becomes "[menu] ready".
    for (const ServiceLine& s : kServiceLines)
        if (entry.message.starts_with(s.prefix))
            return std::string(s.label) + entry.message.substr(s.prefix.size());
    return "";
}

}  // namespace

// Shared with the log listener, which may outlive this object by one call on another thread.
struct ConsoleEventLog::ErrorQueue {
    std::mutex mutex;
    std::vector<std::string> pending;
};

// more_ takes its size from hooks_, because the parameter has already been moved from; this needs
// hooks_ to be declared before more_.
ConsoleEventLog::ConsoleEventLog(engine::Engine& engine, ConsoleHooks hooks)
    : engine_(engine),
      hooks_(std::move(hooks)),
      errors_(std::make_shared<ErrorQueue>()),
      more_(hooks_.more.size()) {
    engine_.System<SceneLoadRecorder>();
    // Loads and links already recorded count as printed, while the feed counters start at zero, so
    // the first Print shows those feeds from their beginning.
    scenes_ = engine_.System<SceneLoadRecorder>().loads().size();
    links_ = engine::Application::openedLinks().size();
    // The lambda captures the queue's shared pointer and not this, so a late call still finds a
    // live queue.
    engine::Log::SetListener([queue = errors_](const engine::LogEntry& entry) {
        std::string line = LineOf(entry);
        if (line.empty()) return;
        std::lock_guard lock(queue->mutex);
        queue->pending.push_back(std::move(line));
    });
}

ConsoleEventLog::~ConsoleEventLog() {
    engine::Log::SetListener(nullptr);
}

void ConsoleEventLog::Print(std::ostream& out) {
    const auto& loads = engine_.System<SceneLoadRecorder>().loads();
    for (; scenes_ < loads.size(); ++scenes_)
        out << "[scene] loaded " << loads[scenes_].buildIndex << ' ' << loads[scenes_].name << '\n';
    const auto& links = engine::Application::openedLinks();
    // A list shorter than the count was started again: with 3 printed and 1 link now present, that
    // link is printed.
    if (links.size() < links_) links_ = 0;
    for (; links_ < links.size(); ++links_) out << "[link] " << links[links_] << '\n';
    PrintFeed(out, hooks_.analytics.get(), events_, "event", " = ");
    PrintFeed(out, hooks_.audio.get(), audio_, "audio", " ");
    for (std::size_t i = 0; i < hooks_.more.size(); ++i)
        PrintFeed(out, hooks_.more[i].feed.get(), more_[i], hooks_.more[i].label, " ");
    std::vector<std::string> errors;
    {
        // Swapping under the lock keeps it brief, so threads that log do not wait for the stream.
        std::lock_guard lock(errors_->mutex);
        errors.swap(errors_->pending);
    }
    for (const auto& e : errors) out << e << '\n';
}

// Advances the caller's counter through the reference; an empty hook prints nothing and leaves it
// alone.
void ConsoleEventLog::PrintFeed(std::ostream& out, const EventFeed* feed, std::size_t& printed,
                                const std::string& label, const char* separator) {
    if (!feed) return;
    const std::size_t size = feed->size();
    if (size < printed) printed = 0;  // the log was started again
    for (; printed < size; ++printed) {
        const FeedRecord r = feed->at(printed);
        out << '[' << label << "] " << r.name << (r.detail.empty() ? "" : separator + r.detail) << '\n';
    }
}

}  // namespace app
