/*
 * Keeps the application's settings in two function-local statics with different lifetimes. The
 * identity outlives a reset, while links, flags, platform and reachability sit in one state object
 * that a reset replaces as a whole. The state holds its own copy of the identifier, which can
 * therefore differ from the identity's. The setters only store values; acting on them, as on a
 * quit request, is left to the code that reads them.
 */
#include "engine/core/Application.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/net/WebAddress.h"

namespace engine {
namespace {

struct AppState {
    std::vector<std::string> links;
    bool quit = false;
    std::string identifier;
    RuntimePlatform platform = RuntimePlatform::Android;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool paused = false;
    bool focused = true;
};

ApplicationIdentity& Identity() {
    static ApplicationIdentity identity;
    return identity;
}

AppState Fresh() {
    AppState state;
    state.identifier = Identity().identifier;
    return state;
}

// The first call builds the state through Fresh, which reads the identity. As both are created on
// first use, this works whatever order static objects are initialised in.
AppState& State() {
    static AppState state = Fresh();
    return state;
}

}  // namespace

bool Application::OpenURL(std::string_view url) {
    if (auto allowed = WebAddress::CheckLink(url); !allowed) {
        Log::Warning(
            "Refused to open the link \"" + WebAddress::Shown(url) + "\": " + allowed.error() +
            " (only http(s), market and itms-apps links with a host and no user name or password are "
            "opened)");
        return false;
    }
    State().links.emplace_back(url);
    Log::Info("Opened link: " + std::string(url));
    return true;
}

// The reference follows the live list: later links are appended to it and Reset empties it.
const std::vector<std::string>& Application::openedLinks() {
    return State().links;
}

void Application::Quit() {
    State().quit = true;
}
bool Application::quitRequested() {
    return State().quit;
}

const ApplicationIdentity& Application::identity() {
    return Identity();
}
void Application::SetIdentity(ApplicationIdentity identity) {
    Identity() = std::move(identity);
    // Refreshes the state's copy, which also overwrites an identifier set earlier through
    // SetIdentifier.
    State().identifier = Identity().identifier;
}

const std::string& Application::identifier() {
    return State().identifier;
}
void Application::SetIdentifier(std::string id) {
    State().identifier = std::move(id);
}

RuntimePlatform Application::platform() {
    return State().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    State().platform = platform;
}

NetworkReachability Application::internetReachability() {
    return State().reachability;
}
void Application::SetInternetReachability(NetworkReachability r) {
    State().reachability = r;
}

bool Application::isPaused() {
    return State().paused;
}
bool Application::isFocused() {
    return State().focused;
}
void Application::SetPaused(bool paused) {
    State().paused = paused;
}
void Application::SetFocused(bool focused) {
    State().focused = focused;
}

const std::filesystem::path& Application::persistentDataPath() {
    return DataFolder::Root();
}

void Application::Reset() {
    // Also drops a pending quit and the pause flag; otherwise a new engine would start out
    // quitting or paused.
    State() = Fresh();
    Screen::sleepTimeout = Screen::SystemSetting;
}

}  // namespace engine
