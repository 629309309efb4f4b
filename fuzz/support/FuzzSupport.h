#pragma once
// What every fuzz target shares: the input as text or bytes, a log that does not grow from one input to the
// next, a data folder of the process's own, and a stop that libFuzzer reports as a crash with its input.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Clears what the previous input logged; the log keeps every message of a run in memory.
void BeginInput();

// A fresh folder for this process (in memory where the system has /dev/shm), removed at exit, and the
// engine's data folder pointed at it.
const std::filesystem::path& DataFolder();

// A property the code promises does not hold: prints it and aborts, which libFuzzer saves as a crash.
[[noreturn]] void Broken(std::string_view what);
inline void Require(bool holds, std::string_view what) {
    if (!holds) Broken(what);
}

}  // namespace fuzz
