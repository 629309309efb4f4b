#include "engine/files/DataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#include "engine/core/DataFolder.h"
#include "engine/files/SafeFileName.h"

namespace engine {
namespace {

// The name as it can be shown in a message, whatever bytes it holds.
std::string Quoted(std::string_view name) {
    std::string out = "\"";
    for (const char c : name.substr(0, 200)) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + (name.size() > 200 ? "...\"" : "\"");
}

std::string LastError() {
    return std::error_code(errno, std::generic_category()).message();
}

// Closes on every path out of the functions below.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteFully(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = EIO;
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{std::random_device{}()};
    const std::string suffix = ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return target.parent_path() / ("." + target.filename().string() + suffix);
}

// Makes the rename itself survive a power cut; a folder that cannot be synced is no reason to fail.
void SyncFolder(const std::filesystem::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

}  // namespace

Result<std::filesystem::path> DataFiles::PathOf(std::string_view name) {
    if (!IsSafeFileName(name)) return Fail("Not a safe file name: " + Quoted(name));
    return DataFolder::Root() / std::filesystem::path(std::string(name));
}

bool DataFiles::Exists(std::string_view name) {
    auto path = PathOf(name);
    struct stat info {};
    return path && ::stat(path->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

Result<std::vector<std::uint8_t>> DataFiles::ReadAllBytes(std::string_view name) {
    auto path = PathOf(name);
    if (!path) return Fail(path.error());
    Descriptor fd(::open(path->c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0)
        return Fail("Cannot read " + Quoted(name) + " in the data folder: " + LastError());
    if (!S_ISREG(info.st_mode))
        return Fail("Cannot read " + Quoted(name) + " in the data folder: not a file");
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Fail("Cannot read " + Quoted(name) + " in the data folder: " + LastError());
        if (got == 0) return bytes;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
}

Result<std::string> DataFiles::ReadAllText(std::string_view name) {
    auto bytes = ReadAllBytes(name);
    if (!bytes) return Fail(bytes.error());
    return std::string(bytes->begin(), bytes->end());
}

Result<void> DataFiles::WriteAllBytes(std::string_view name, std::span<const std::uint8_t> bytes) {
    auto path = PathOf(name);
    if (!path) return Fail(path.error());
    const std::filesystem::path temporary = TemporaryPathFor(*path);
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    const bool created = fd.get() >= 0;
    std::string problem;
    if (!created || !WriteFully(fd.get(), bytes) || ::fsync(fd.get()) != 0) problem = LastError();
    if (!fd.Close() && problem.empty()) problem = LastError();
    if (problem.empty() && ::rename(temporary.c_str(), path->c_str()) != 0) problem = LastError();
    if (problem.empty()) {
        SyncFolder(path->parent_path());
        return {};
    }
    if (created) ::unlink(temporary.c_str());
    return Fail("Cannot write " + Quoted(name) + " in the data folder: " + problem);
}

Result<void> DataFiles::WriteAllText(std::string_view name, std::string_view text) {
    return WriteAllBytes(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Result<void> DataFiles::AppendWhole(std::string_view name, std::string_view text) {
    auto path = PathOf(name);
    if (!path) return Fail(path.error());
    Descriptor fd(::open(path->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    struct stat before {};
    std::string problem;
    if (fd.get() < 0 || ::fstat(fd.get(), &before) != 0) problem = LastError();
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (problem.empty() && !WriteFully(fd.get(), bytes)) {
        problem = LastError();
        if (::ftruncate(fd.get(), before.st_size) != 0) problem += "; the part written stays: " + LastError();
    }
    if (!fd.Close() && problem.empty()) problem = LastError();
    if (problem.empty()) return {};
    return Fail("Cannot append to " + Quoted(name) + " in the data folder: " + problem);
}

Result<void> DataFiles::Delete(std::string_view name) {
    auto path = PathOf(name);
    if (!path) return Fail(path.error());
    if (::unlink(path->c_str()) == 0 || errno == ENOENT) return {};
    return Fail("Cannot delete " + Quoted(name) + " in the data folder: " + LastError());
}

}  // namespace engine
