#pragma once
// What happens in the game, as the console prints it: one line for each scene load, link opened, analytics
// event, ad shown and ended, audio play, record of a further feed, logged error and warning, in the order of
// the frames they happened in:
//     [scene] loaded 2 Tuto_Scene
//     [link] https://...
//     [event] Level Start = Tuto_Scene
//     [ad] interstitial shown
//     [audio] DoorOPEN at (1.0, 0.0, 2.0)
//     [error] ...
//     [warning] Refused to open a link that is not an http(s), market or itms-apps address: javascript:...
// Errors and warnings are caught from the engine log as they are written (from any thread); the rest is read
// from its source when printing. A warning is told once per cause, its whole message with the names, links,
// hosts and reasons in it: a download refused at every retry is told once, another link or host again. The
// warnings of refused presses and held axes are left out: the console tells those itself ("[input] ...").
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/ConsoleHooks.h"

namespace engine {
class Engine;
}

namespace app {

class ConsoleEventLog {
public:
    // Becomes the engine log's listener until destroyed.
    ConsoleEventLog(engine::Engine& engine, ConsoleHooks hooks);
    ~ConsoleEventLog();
    ConsoleEventLog(const ConsoleEventLog&) = delete;
    ConsoleEventLog& operator=(const ConsoleEventLog&) = delete;

    // Prints what is new since the last call.
    void Print(std::ostream& out);

private:
    struct ErrorQueue;

    static void PrintFeed(std::ostream& out, const EventFeed* feed, std::size_t& printed,
                          const std::string& label, const char* separator);

    engine::Engine& engine_;
    ConsoleHooks hooks_;
    std::shared_ptr<ErrorQueue> errors_;
    std::size_t scenes_ = 0;
    std::size_t links_ = 0;
    std::size_t events_ = 0;
    std::size_t ads_ = 0;
    std::size_t audio_ = 0;
    std::vector<std::size_t> more_;  // printed of each of hooks_.more
};

}  // namespace app
