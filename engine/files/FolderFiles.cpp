/*
 * Turns a checked file name into a path under one folder and reads, replaces, appends to, trims or
 * deletes the file there with POSIX calls. The methods that take a name start at PathOf, and a
 * name it refuses ends the call before any system call. Reads, appends and cuts then open through
 * OpenRegular, while a replacing write goes through a temporary file and a rename. Descriptors are
 * held by Descriptor, and failures come back as text made from errno. The objects hold only the
 * folder and its label; the record of folders already swept is shared by the whole process.
 */
#include "engine/files/FolderFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <random>
#include <set>
#include <system_error>
#include <utility>

#include "engine/core/ShownText.h"
#include "engine/files/SafeFileName.h"

namespace engine {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";

}  // namespace

std::string FolderFiles::Quoted(std::string_view name) {
    return "\"" + ShownText(name) + "\"";
}

namespace {

// Reads errno as it stands, so call it straight after the call that failed: a close, an unlink or
// a truncate in between may put another error there.
std::string LastError() {
    return std::error_code(errno, std::generic_category()).message();
}

constexpr const char* kNotAFile = "not a file";

// Closes on every path out of the functions below.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // The member is cleared before the close, so the destructor after an explicit Close does
    // nothing; a second close could hit a number that another thread has been given since. A
    // descriptor that was never opened counts as closed well, which leaves the open's own error as
    // the one reported.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// Opens without waiting (a pipe with nobody at its other end would hold the run for ever), then keeps the
// descriptor only when it is a regular file, whose status it leaves in `info`. `problem` says why not; an
// absent file reads as ENOENT.
int OpenRegular(const std::filesystem::path& path, int flags, struct stat& info, std::string& problem,
                int& openErrno) {
    // A look before the open, because merely opening a device can have effects. When stat fails
    // the open still goes ahead: with O_CREAT an absent file is made there, without it the open
    // reports ENOENT.
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        problem = kNotAFile;
        openErrno = 0;
        return -1;
    }
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        openErrno = errno;
        problem = LastError();
        return -1;
    }
    // Checked again on the descriptor itself, since the name may have come to stand for something
    // else after the stat. From here `info` describes the file really opened, and AppendWhole and
    // CutUnfinishedLine rely on its size.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = kNotAFile;
        openErrno = 0;
        ::close(fd);
        return -1;
    }
    // Regular files ignore the flag; clear it all the same, so that nothing below reads it.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// One write may take fewer bytes than it was given, so the span shrinks until it is empty: of 10
// bytes with 6 taken, the next call offers the last 4. An empty span succeeds without a call.
bool WriteFully(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A write of nothing sets no errno; EIO gives the caller's LastError something true to
        // report.
        if (written == 0) errno = EIO;
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// For the target `a.log`, process 321 and counter 7 this gives `.a.log.tmp-321-7`, the form
// IsTemporaryName takes apart, so the two must change together. The atomic counter keeps threads
// apart, and its random start makes it unlikely that a reused process id meets a leftover of the
// same name.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{std::random_device{}()};
    const std::string suffix =
        std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return target.parent_path() / ("." + target.filename().string() + suffix);
}

// Makes the rename itself survive a power cut; a folder that cannot be synced is no reason to fail.
void SyncFolder(const std::filesystem::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

// Eighteen digits stay below the limit of a 64-bit long (about 9.2e18), so the std::stol in
// IsTemporaryName does not throw.
bool AllDigits(std::string_view text) {
    return !text.empty() && text.size() <= 18 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Signal 0 delivers nothing and only asks whether the process exists. Just ESRCH counts as gone:
// EPERM means it is alive under another user, and its files stay.
bool ProcessIsGone(long processId) {
    if (processId <= 0 || processId == static_cast<long>(::getpid())) return false;
    return ::kill(static_cast<pid_t>(processId), 0) != 0 && errno == ESRCH;
}

}  // namespace

FolderFiles::FolderFiles(std::filesystem::path folder, std::string where)
    : folder_(std::move(folder)), where_(std::move(where)) {}

std::string FolderFiles::Named(std::string_view name) const {
    return Quoted(name) + " in " + where_;
}

Result<std::filesystem::path> FolderFiles::PathOf(std::string_view name) const {
    if (!IsSafeFileName(name)) return Fail("Not a safe file name: " + Quoted(name));
    return folder_ / std::filesystem::path(std::string(name));
}

bool FolderFiles::Exists(std::string_view name) const {
    auto path = PathOf(name);
    struct stat info {};
    return path && ::stat(path->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FolderFiles::IsNotAFile(std::string_view name) const {
    auto path = PathOf(name);
    struct stat info {};
    return path && ::stat(path->c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

Result<std::vector<std::uint8_t>> FolderFiles::ReadAllBytes(std::string_view name) const {
    auto path = PathOf(name);
    if (!path) return Fail(path.error());
    std::string problem;
    int openErrno = 0;
    struct stat info {};
    Descriptor fd(OpenRegular(*path, O_RDONLY, info, problem, openErrno));
    if (fd.get() < 0) return Fail("Cannot read " + Named(name) + ": " + problem);
    std::vector<std::uint8_t> bytes;
    // The size is only a hint for the allocation. The loop reads until read returns 0, so a file
    // that grew since the open is still read to its end.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Fail("Cannot read " + Named(name) + ": " + LastError());
        if (got == 0) return bytes;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
}

Result<void> FolderFiles::WriteAllBytes(std::string_view name, std::span<const std::uint8_t> bytes,
                                        Flush flush) const {
    auto path = PathOf(name);
    if (!path) return Fail(path.error());
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    RemoveLeftoversOnce();
    const std::filesystem::path temporary = TemporaryPathFor(*path);
    // O_EXCL refuses a name that already exists, so `created` means the file is this call's own
    // and may be removed on failure.
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    const bool created = fd.get() >= 0;
    std::string problem;
    const bool toDisk = flush == Flush::ToDisk;
    // The steps stop at the first failure, so errno still belongs to it. The fsync has to come
    // before the rename, or after a power cut the new name could stand over data that never
    // reached the disk.
    if (!created || !WriteFully(fd.get(), bytes) || (toDisk && ::fsync(fd.get()) != 0)) problem = LastError();
    // Some file systems report a failed write only at close, so it is checked before the rename,
    // while the old file is still in place. An earlier problem is kept.
    if (!fd.Close() && problem.empty()) problem = LastError();
    if (problem.empty() && ::rename(temporary.c_str(), path->c_str()) != 0) problem = LastError();
    if (problem.empty()) {
        if (toDisk) SyncFolder(folder_);
        return {};
    }
    if (created) ::unlink(temporary.c_str());
    return Fail("Cannot write " + Named(name) + ": " + problem);
}

Result<void> FolderFiles::AppendWhole(std::string_view name, std::string_view text) const {
    auto path = PathOf(name);
    if (!path) return Fail(path.error());
    RemoveLeftoversOnce();
    std::string problem;
    int openErrno = 0;
    struct stat before {};
    Descriptor fd(OpenRegular(*path, O_WRONLY | O_APPEND | O_CREAT, before, problem, openErrno));
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (problem.empty() && !WriteFully(fd.get(), bytes)) {
        // Taken before the truncate, which may overwrite errno. If 12 of 30 bytes reached a
        // 100-byte file, it is cut from 112 back to 100.
        problem = LastError();
        if (::ftruncate(fd.get(), before.st_size) != 0) problem += "; the part written stays: " + LastError();
    }
    if (!fd.Close() && problem.empty()) problem = LastError();
    if (problem.empty()) return {};
    return Fail("Cannot append to " + Named(name) + ": " + problem);
}

Result<void> FolderFiles::CutUnfinishedLine(std::string_view name) const {
    auto path = PathOf(name);
    if (!path) return Fail(path.error());
    std::string problem;
    int openErrno = 0;
    struct stat info {};
    Descriptor fd(OpenRegular(*path, O_RDWR, info, problem, openErrno));
    if (fd.get() < 0 && openErrno == ENOENT) return {};
    if (fd.get() < 0) return Fail("Cannot read " + Named(name) + ": " + problem);
    // Back from the end, a block at a time, to the last line end.
    off_t end = info.st_size;
    char block[4096];
    // True only for the block at the very end of the file, the one place where a closing '\n'
    // means that nothing is unfinished.
    bool last = true;
    while (end > 0) {
        // A file of 5000 bytes is read as bytes 904 to 4999, then 0 to 903.
        const off_t start = std::max<off_t>(0, end - static_cast<off_t>(sizeof block));
        const auto wanted = static_cast<std::size_t>(end - start);
        const ssize_t got = ::pread(fd.get(), block, wanted, start);
        if (got < 0 && errno == EINTR) continue;
        if (got != static_cast<ssize_t>(wanted))
            return Fail("Cannot read " + Named(name) + ": " + LastError());
        if (last && block[wanted - 1] == '\n') return {};  // it ends with a whole line
        last = false;
        for (std::size_t i = wanted; i-- > 0;)
            if (block[i] == '\n') {
                // One past the line end, so that it is kept: `ab\ncd` has it at 2 and is cut to 3
                // bytes.
                end = start + static_cast<off_t>(i) + 1;
                return ::ftruncate(fd.get(), end) == 0
                           ? Result<void>()
                           : Fail("Cannot cut the unfinished line of " + Named(name) + ": " + LastError());
            }
        end = start;
    }
    // No line end anywhere: the whole file is one unfinished line and is emptied.
    if (info.st_size > 0 && ::ftruncate(fd.get(), 0) != 0)
        return Fail("Cannot cut the unfinished line of " + Named(name) + ": " + LastError());
    return {};
}

Result<void> FolderFiles::Delete(std::string_view name) const {
    auto path = PathOf(name);
    if (!path) return Fail(path.error());
    if (::unlink(path->c_str()) == 0 || errno == ENOENT) return {};
    return Fail("Cannot delete " + Named(name) + ": " + LastError());
}

// The last mark counts, since the target's own name may contain one too. At least one character
// must stand between the leading dot and the mark, and `processId` is written only on success.
bool FolderFiles::IsTemporaryName(std::string_view fileName, long* processId) {
    const auto mark = fileName.rfind(kTemporaryMark);
    if (!fileName.starts_with('.') || mark == std::string_view::npos || mark < 2) return false;
    const std::string_view tail = fileName.substr(mark + kTemporaryMark.size());
    const auto dash = tail.find('-');
    if (dash == std::string_view::npos || !AllDigits(tail.substr(0, dash)) ||
        !AllDigits(tail.substr(dash + 1)))
        return false;
    if (processId) *processId = std::stol(std::string(tail.substr(0, dash)));
    return true;
}

int FolderFiles::RemoveLeftoverTemporaries() const {
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        long processId = 0;
        const std::string fileName = it->path().filename().string();
        if (!IsTemporaryName(fileName, &processId) || !ProcessIsGone(processId)) continue;
        struct stat info {};
        // lstat looks at the entry itself, so a link or a folder with such a name stays.
        if (::lstat(it->path().c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::unlink(it->path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

// The set is static because FolderFiles objects may be short-lived. The folder is entered before
// the sweep and the lock is released, so other writers need not wait; their temporary files carry
// this process's id, which the sweep skips.
void FolderFiles::RemoveLeftoversOnce() const {
    static std::mutex mutex;
    static std::set<std::string> swept;
    {
        std::lock_guard lock(mutex);
        if (!swept.insert(folder_.string()).second) return;
    }
    RemoveLeftoverTemporaries();
}

}  // namespace engine
