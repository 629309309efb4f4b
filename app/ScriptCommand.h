#pragma once
// One command of a console script, as the parser has checked it: the verb, its arguments as written (quotes
// removed) and the line it came from.
#include <cstddef>
#include <string>
#include <vector>

namespace app {

enum class Verb {
    Wait,
    Walk,
    Strafe,
    Turn,
    Look,
    Press,
    Click,
    Slide,
    Goto,
    Show,
    Help,
    Network,
    Pause,
    Resume,
    VideosWatched,
    VideosSkipped,
    ConsentAccept,
    ConsentReject,
    ServerDown,
    ServerUp,
    ServerStatus,
    ServerDelay,
    ServerTruncate,
    ServerServe,
    Quit,
    ExpectScene,
    ExpectEvent,
    ExpectPref,
    ExpectPrompt,
    ExpectHand,
    ExpectActive,
    ExpectInactive,
    ExpectText,
    ExpectAudio,
    ExpectLink,
    ExpectRequest,
    ExpectAd,
};

struct ScriptCommand {
    int line = 0;
    Verb verb = Verb::Show;
    std::vector<std::string> args;
    std::string source;  // the line as written, for messages

    bool has(std::size_t i) const { return i < args.size(); }
    // An argument the parser has checked to be a number.
    double number(std::size_t i) const;
};

}  // namespace app
