#include "fuzz/support/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"

namespace fuzz {

namespace {

struct ProcessFolder {
    ProcessFolder() {
        // In memory where the system has it: the store syncs every write, which on a disk would slow each
        // input by its flushes.
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        const auto base =
            std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        path = base / ("norvask-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        engine::DataFolder::SetRoot(path);
    }
    ~ProcessFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

}  // namespace

void BeginInput() {
    engine::Log::SetEcho(nullptr);
    engine::Log::Clear();
}

const std::filesystem::path& DataFolder() {
    static ProcessFolder folder;
    return folder.path;
}

void Broken(std::string_view what) {
    std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fuzz
