/*
 * Works out the data folder's path and creates the folder when it is first asked for. The path and
 * a created flag are shared: the default path is computed once, so a later change of identity does
 * not move it, and setting a root clears the flag.
 */
#include "engine/core/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::filesystem::path& Current() {
    static std::filesystem::path root = DataFolder::DefaultRoot();
    return root;
}

bool& Created() {
    static bool created = false;
    return created;
}

}  // namespace

std::filesystem::path DataFolder::DefaultRoot() {
    const std::string& name = Application::identity().dataFolderName;
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / name;
    return std::filesystem::current_path() / (name + "-data");
}

const std::filesystem::path& DataFolder::Root() {
    if (!Created()) {
        std::error_code ec;
        std::filesystem::create_directories(Current(), ec);
        if (ec) Log::Error("Cannot create the data folder " + Current().string() + ": " + ec.message());
        // Set even after a failure, so the error is logged once per root and creation is not
        // retried until SetRoot.
        Created() = true;
    }
    return Current();
}

void DataFolder::SetRoot(std::filesystem::path root) {
    Current() = std::move(root);
    Created() = false;
}

}  // namespace engine
