#pragma once
// Where the console reads the game and its services. Every hook may be empty: the console then shows nothing
// of it and its expectations fail saying that nothing is plugged in. MakeConsoleHooks (GameSetup.h) fills
// them.
#include <memory>
#include <string>
#include <vector>

#include "app/EventFeed.h"
#include "app/ScreenProbe.h"

namespace app {

class RemoteServer;

// A further log the console only prints, one "[label] NAME DETAIL" line a record (the ads shown, ...).
struct LabelledFeed {
    std::string label;
    std::shared_ptr<const EventFeed> feed;
};

struct ConsoleHooks {
    std::shared_ptr<const EventFeed> analytics;  // "[event]" lines, expect event
    std::shared_ptr<const EventFeed> audio;      // "[audio]" lines, expect audio
    std::shared_ptr<const ScreenProbe> probe;    // prompt, hand, look sensitivity
    std::vector<LabelledFeed> more;
    std::shared_ptr<RemoteServer> remote =
        nullptr;  // the loopback remote server: `server ...`, expect request
    std::shared_ptr<const EventFeed> ads = nullptr;  // "[ad]" lines, expect ad
};

}  // namespace app
