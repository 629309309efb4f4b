#pragma once
// The engine log: every message the engine or the game reports goes here. It keeps the messages of the run
// in memory (tests and the console read them) and can echo them to a stream.
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // A copy of what was logged since the last Clear() (workers may be writing meanwhile).
    static std::vector<LogEntry> Entries();
    static std::size_t Count();
    static bool Contains(std::string_view fragment);
    static void Clear();

    // Echo of each new message; nullptr turns the echo off. The sink sees messages as they are written.
    static void SetEcho(std::ostream* stream);
    using Listener = std::function<void(const LogEntry&)>;
    static void SetListener(Listener listener);
};

}  // namespace engine
