/*
 * Makes a run's private folder under the system's temporary folder and clears away the ones that
 * earlier runs left. The constructor creates the folder and takes an exclusive flock on its
 * descriptor, which stays open until the destructor. RemoveLeftovers tries for that same lock, so
 * a folder whose lock is still held is passed over; RemoveUnlockedLeftovers goes by the age of the
 * last change instead. Both sweeps list the candidates first and check the owner of each before
 * removing it.
 */
#include "app/TemporaryRunFolder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <vector>

namespace app {
namespace {

constexpr std::size_t kRandomPart = 6;  // mkdtemp's XXXXXX

// The folder itself, opened without following a link, when it is a folder of this user's.
int OpenOwnFolder(const std::filesystem::path& folder) {
    // The caller must close the descriptor it gets. O_CLOEXEC keeps a program started by the run
    // from inheriting it and holding the lock after the run has ended.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && info.st_uid == ::geteuid()) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

std::vector<std::filesystem::path> FoldersNamed(const std::filesystem::path& parent,
                                                std::string_view prefix) {
    std::vector<std::filesystem::path> folders;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (name.starts_with(prefix) &&
            it->symlink_status(typeError).type() == std::filesystem::file_type::directory)
            folders.push_back(it->path());
    }
    return folders;
}

// When anything in the folder (itself or what it holds directly) changed last.
std::filesystem::file_time_type LastChange(const std::filesystem::path& folder) {
    // A folder's own time moves when entries are added or removed, not when a file in it is
    // rewritten, so the entries' times count too.
    std::error_code ec;
    auto last = std::filesystem::last_write_time(folder, ec);
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code timeError;
        const auto written = std::filesystem::last_write_time(it->path(), timeError);
        if (!timeError) last = std::max(last, written);
    }
    return last;
}

}  // namespace

TemporaryRunFolder::TemporaryRunFolder(std::string_view prefix) {
    std::error_code ec;
    const auto parent = std::filesystem::temp_directory_path(ec);
    if (ec) return;
    // A later run that looked in between could take a fresh folder for a killed run's and remove it: the lock
    // waits for that removal, and a folder that has gone is made again.
    for (int attempt = 0; attempt < 5 && path_.empty(); ++attempt) {
        std::string pattern = (parent / (std::string(prefix) + std::string(kRandomPart, 'X'))).string();
        if (!::mkdtemp(pattern.data())) return;
        const int fd = OpenOwnFolder(pattern);
        struct stat info {};
        // The flock blocks while a sweep holds the folder. A link count of zero then means that
        // the sweep removed it, and the next attempt makes another.
        if (fd >= 0 && ::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &info) == 0 && info.st_nlink > 0) {
            path_ = pattern;
            lock_ = fd;
        } else if (fd >= 0) {
            ::close(fd);
        }
    }
}

TemporaryRunFolder::~TemporaryRunFolder() {
    std::error_code ec;
    // The lock is let go only after the removal, so no sweep works on the folder at the same time.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    if (lock_ >= 0) ::close(lock_);
}

int TemporaryRunFolder::RemoveLeftovers(const std::filesystem::path& parent, std::string_view prefix) {
    int removed = 0;
    for (const auto& folder : FoldersNamed(parent, prefix)) {
        // With the prefix "run-" only names of 4 + 6 = 10 characters pass, which spares longer
        // names that merely begin alike.
        if (folder.filename().string().size() != prefix.size() + kRandomPart) continue;
        const int fd = OpenOwnFolder(folder);
        if (fd < 0) continue;
        std::error_code ec;
        // LOCK_NB makes a held lock fail at once instead of waiting for that run to end.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && std::filesystem::remove_all(folder, ec) > 0 && !ec)
            ++removed;
        ::close(fd);
    }
    return removed;
}

int TemporaryRunFolder::RemoveUnlockedLeftovers(const std::filesystem::path& parent, std::string_view prefix,
                                                std::chrono::seconds unchanged) {
    int removed = 0;
    const auto before = std::filesystem::file_time_type::clock::now() - unchanged;
    for (const auto& folder : FoldersNamed(parent, prefix)) {
        const int fd = OpenOwnFolder(folder);
        if (fd < 0) continue;
        ::close(fd);
        std::error_code ec;
        if (LastChange(folder) < before && std::filesystem::remove_all(folder, ec) > 0 && !ec) ++removed;
    }
    return removed;
}

}  // namespace app
