#pragma once
// Where the mobile ads manager sends its messages (an ad loaded, paid, shown, closed, failed...): a sink that
// prints and stores nothing, as the game ships. What a tester sees of the ads comes from the SDKs themselves
// (the console's "[ad]" lines), not from here. A test may listen to the messages.
#include <functional>
#include <string_view>

namespace game {

class AdsLog {
public:
    static void Log(std::string_view message);
    static void LogError(std::string_view message);

    // For tests only: hears every message (`error` for LogError) until reset with nullptr. Main thread.
    using Listener = std::function<void(std::string_view message, bool error)>;
    static void SetListener(Listener listener);
};

}  // namespace game
