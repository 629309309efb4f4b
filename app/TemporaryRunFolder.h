#pragma once
// A folder of one run of the console in the system's temporary folder (the data folder of a script played
// without --data): made fresh as "<prefix>XXXXXX", held by its run with a lock on the folder itself for as
// long as the run lives, and removed when the run ends. A killed run cannot remove its own, but the kernel
// lets go of its lock: every run first removes the folders of the prefix whose lock no run holds
// (RemoveLeftovers), so what a killed run left goes with the next run. Only folders of the user's own are
// touched, never through a symbolic link.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace app {

class TemporaryRunFolder {
public:
    // Empty path() when the folder cannot be made.
    explicit TemporaryRunFolder(std::string_view prefix);
    ~TemporaryRunFolder();
    TemporaryRunFolder(const TemporaryRunFolder&) = delete;
    TemporaryRunFolder& operator=(const TemporaryRunFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Removes the folders "<prefix>XXXXXX" directly under `parent` that no live run holds; returns how many.
    static int RemoveLeftovers(const std::filesystem::path& parent, std::string_view prefix);
    // Removes the folders of an older console, "<prefix>*" under `parent`, which held no lock: only those in
    // which nothing has changed for `unchanged` (a run that lives still writes its data folder or has long
    // finished reading its settings). Returns how many.
    static int RemoveUnlockedLeftovers(const std::filesystem::path& parent, std::string_view prefix,
                                       std::chrono::seconds unchanged);

private:
    std::filesystem::path path_;
    int lock_ = -1;
};

}  // namespace app
