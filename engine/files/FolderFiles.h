#pragma once
// The files of one folder that the game keeps (the data folder, the downloaded pictures' folder), each named
// by a file name that must pass IsSafeFileName; any other name fails cleanly with an error and touches
// nothing. What DataFiles and PictureFiles do with their files is done here.
//
// Only regular files are opened: a pipe, a device or a folder where a file should be is refused at once
// (opening a pipe with nobody at its other end would wait for ever), so a damaged folder costs the one file,
// not the run. A write goes to a temporary file `.<name>.tmp-<pid>-<n>` in the same folder, is flushed to
// disk and then renamed over the old file, so a crash leaves either the old file or the new one, never half
// of one. A cache that is fetched again when lost (the downloaded pictures) skips the flushes: a power cut
// may then leave its file empty or short, which reads back as a damaged picture, never as another file. A
// run killed between the temporary file's creation and its rename leaves that file behind: the
// first write into a folder in a run removes the temporary files of runs no longer alive (their process id
// names no process; a live one's are left alone).
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

class FolderFiles {
public:
    // Whether a write waits for the disk: the game's own files do; a cache of downloads need not.
    enum class Flush { ToDisk, Cache };

    // `where` names the folder in messages ("the data folder"); never a path, which may be the player's.
    FolderFiles(std::filesystem::path folder, std::string where);

    const std::filesystem::path& folder() const { return folder_; }

    Result<std::filesystem::path> PathOf(std::string_view name) const;
    // True only for a regular file; false for an unsafe name.
    bool Exists(std::string_view name) const;
    // True when something other than a regular file stands under the name (a pipe, a device, a folder).
    bool IsNotAFile(std::string_view name) const;
    Result<std::vector<std::uint8_t>> ReadAllBytes(std::string_view name) const;
    // Makes the folder when it is missing.
    Result<void> WriteAllBytes(std::string_view name, std::span<const std::uint8_t> bytes,
                               Flush flush = Flush::ToDisk) const;
    // Adds the text at the end of the file (made if missing) in one write; a write cut short (a full disk) is
    // taken back, so a log of lines never holds half of one.
    Result<void> AppendWhole(std::string_view name, std::string_view text) const;
    // Cuts a last line that has no end (a run killed in the middle of writing it) back to the end of the
    // line before, so that the next line appended starts a line of its own. A missing file is fine.
    Result<void> CutUnfinishedLine(std::string_view name) const;
    // Deleting a file that is not there succeeds: afterwards it is not there either way. A folder is not
    // deleted.
    Result<void> Delete(std::string_view name) const;

    // Removes the temporary files in the folder that runs no longer alive left; returns how many went.
    // Writes call it once per folder and run; a start may call it itself.
    int RemoveLeftoverTemporaries() const;
    // A name as a message may show it, whatever bytes it holds: quoted, control characters, quotes and
    // backslashes as \xNN, cut after 200 bytes.
    static std::string Quoted(std::string_view name);
    // Whether `fileName` is a temporary file of a write, and of which process.
    static bool IsTemporaryName(std::string_view fileName, long* processId = nullptr);

private:
    void RemoveLeftoversOnce() const;
    std::string Named(std::string_view name) const;

    std::filesystem::path folder_;
    std::string where_;
};

}  // namespace engine
