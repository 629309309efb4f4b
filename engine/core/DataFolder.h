#pragma once
// The application's data folder: where the key/value store, the cached files and the analytics log live.
// A setting (the console's --data, a test's temporary folder); by default $XDG_DATA_HOME/<the application's
// data-folder name>.
#include <filesystem>

namespace engine {

class DataFolder {
public:
    // The folder, created on first use.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path DefaultRoot();
};

}  // namespace engine
