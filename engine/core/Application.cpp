#include "engine/core/Application.h"

#include <algorithm>
#include <cctype>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"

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

AppState& State() {
    static AppState state = Fresh();
    return state;
}

bool AllowedLink(std::string_view url) {
    static constexpr std::string_view kSchemes[] = {"https:", "http:", "market:", "itms-apps:"};
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        return false;
    std::string lower(url.substr(0, 12));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return std::any_of(std::begin(kSchemes), std::end(kSchemes),
                       [&](std::string_view s) { return lower.starts_with(s) && url.size() > s.size(); });
}

}  // namespace

bool Application::OpenURL(std::string_view url) {
    if (!AllowedLink(url)) {
        Log::Warning("Refused to open a link that is not an http(s), market or itms-apps address: " +
                     std::string(url.substr(0, 200)));
        return false;
    }
    State().links.emplace_back(url);
    Log::Info("Opened link: " + std::string(url));
    return true;
}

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
    State() = Fresh();
    Screen::sleepTimeout = Screen::SystemSetting;
}

}  // namespace engine
