/*
 * Stores log messages in one shared state, echoes them to an optional stream and passes them to an
 * optional listener. Every access to that state takes its mutex, while the listener is called
 * after the mutex is released.
 */
#include "engine/core/Log.h"

#include <mutex>
#include <ostream>

namespace engine {
namespace {

// The log may be written from SDK worker threads, so it has its own lock.
struct LogState {
    std::mutex mutex;
    std::vector<LogEntry> entries;
    std::ostream* echo = nullptr;
    Log::Listener listener;
};

LogState& State() {
    // Built on first use, so code running during static initialisation can log too.
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

constexpr std::size_t kMaxEntries = 100000;  // a runaway loop must not eat the memory

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    Listener listener;
    LogEntry entry{level, std::string(message)};
    {
        std::lock_guard lock(s.mutex);
        if (s.echo) *s.echo << "[" << LevelName(level) << "] " << entry.message << '\n';
        // At 100000 entries the oldest 50000 go before the new one is added, leaving 50001.
        // Dropping half at once keeps the costly shift of the vector rare.
        if (s.entries.size() >= kMaxEntries)
            s.entries.erase(s.entries.begin(), s.entries.begin() + kMaxEntries / 2);
        s.entries.push_back(entry);
        // Copied so it can run without the lock: a listener that logs or reads the log would
        // otherwise block on a mutex its own thread holds.
        listener = s.listener;
    }
    if (listener) listener(entry);
}

std::vector<LogEntry> Log::Entries() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.entries;
}

std::size_t Log::Count() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.entries.size();
}

// An empty fragment matches any entry, so it gives false only when the log is empty.
bool Log::Contains(std::string_view fragment) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    for (const auto& e : s.entries)
        if (e.message.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::Clear() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.entries.clear();
}

void Log::SetEcho(std::ostream* stream) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The stream is not owned and must outlive its use here. Echo writes hold the same lock, so
    // once this returns the previous stream is no longer written to.
    s.echo = stream;
}

void Log::SetListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.listener = std::move(listener);
}

}  // namespace engine
