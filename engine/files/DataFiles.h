#pragma once
// Files directly in the data folder (the analytics log, the consent platform's file, the remote copy), named
// by a file name that must pass IsSafeFileName; any other name fails cleanly with an error and touches
// nothing. Only regular files are opened (a pipe or a device in the folder is refused, never waited on). A
// write goes to a temporary file in the same folder, is flushed to disk and then renamed over the old file,
// so a crash leaves either the old file or the new one, never half of one; the first write of a run removes
// the temporary files that killed runs left (FolderFiles).
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/files/FolderFiles.h"

namespace engine {

class DataFiles {
public:
    // The data folder's files, as they are now (the data folder is a setting).
    static FolderFiles Folder();

    static Result<std::filesystem::path> PathOf(std::string_view name);
    // True only for a regular file; false for an unsafe name.
    static bool Exists(std::string_view name);
    // True when something other than a regular file stands under the name (a pipe, a device, a folder).
    static bool IsNotAFile(std::string_view name);
    static Result<std::vector<std::uint8_t>> ReadAllBytes(std::string_view name);
    static Result<std::string> ReadAllText(std::string_view name);
    static Result<void> WriteAllBytes(std::string_view name, std::span<const std::uint8_t> bytes);
    static Result<void> WriteAllText(std::string_view name, std::string_view text);
    // Adds the text at the end of the file (made if missing) in one write; a write cut short (a full disk) is
    // taken back, so a log of lines never holds half of one.
    static Result<void> AppendWhole(std::string_view name, std::string_view text);
    // A last line without its end (a run killed while writing it) is cut back; a missing file is fine.
    static Result<void> CutUnfinishedLine(std::string_view name);
    // Deleting a file that is not there succeeds: afterwards it is not there either way.
    static Result<void> Delete(std::string_view name);
};

}  // namespace engine
