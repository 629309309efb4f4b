#pragma once
// Application services: links, quit, the application's identity, the platform, internet reachability and the
// screen sleep time-out. Platform and reachability are settings that a test or the console changes at run
// time; links are recorded rather than opened, and only the store and web schemes are accepted.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Who the application is. The engine knows no game: the front end sets the game's identity once at start,
// before the data folder is first used, and new engines keep it. The defaults name no product.
struct ApplicationIdentity {
    std::string identifier = "com.example.app";  // the store identifier
    std::string userAgent = "engine";            // what HTTP requests call themselves
    std::string dataFolderName = "engine-app";   // under the user's data home; "<name>-data" as a last resort
};

class Application {
public:
    // Opens (records) a link. Only https, http, market and itms-apps links are accepted; anything else, or a
    // link with spaces or control characters, is refused and logged.
    static bool OpenURL(std::string_view url);
    static const std::vector<std::string>& openedLinks();

    // Asks the engine to quit at the end of the frame (components get OnApplicationQuit first).
    static void Quit();
    static bool quitRequested();

    static const ApplicationIdentity& identity();
    static void SetIdentity(ApplicationIdentity identity);

    // The identity's identifier, unless changed for this engine.
    static const std::string& identifier();
    static void SetIdentifier(std::string id);

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isMobilePlatform() { return true; }

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    static bool isPaused();
    static bool isFocused();

    static const std::filesystem::path& persistentDataPath();

    // Back to the defaults, the identity's identifier included (a new engine does this); the identity stays.
    static void Reset();

private:
    friend class Engine;
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
};

class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    // Seconds of inactivity before the screen dims, or one of the two constants above.
    static inline int sleepTimeout = SystemSetting;
};

}  // namespace engine
