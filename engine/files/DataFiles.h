#pragma once
// Files directly in the data folder (cached pictures, downloaded documents), named by a file name that must
// pass IsSafeFileName; any other name fails cleanly with an error and touches nothing. A write goes to a
// temporary file in the same folder, is flushed to disk and then renamed over the old file, so a crash leaves
// either the old file or the new one, never half of one.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

class DataFiles {
public:
    static Result<std::filesystem::path> PathOf(std::string_view name);
    // True only for a regular file; false for an unsafe name.
    static bool Exists(std::string_view name);
    static Result<std::vector<std::uint8_t>> ReadAllBytes(std::string_view name);
    static Result<std::string> ReadAllText(std::string_view name);
    static Result<void> WriteAllBytes(std::string_view name, std::span<const std::uint8_t> bytes);
    static Result<void> WriteAllText(std::string_view name, std::string_view text);
    // Adds the text at the end of the file (made if missing) in one write; a write cut short (a full disk) is
    // taken back, so a log of lines never holds half of one.
    static Result<void> AppendWhole(std::string_view name, std::string_view text);
    // Deleting a file that is not there succeeds: afterwards it is not there either way.
    static Result<void> Delete(std::string_view name);
};

}  // namespace engine
