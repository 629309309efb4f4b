#pragma once
// Plays the game from console commands (ScriptParser.h has the language): a script file, standard input, or a
// test's walkthrough. Time passes only through commands: `wait`, `walk`, `strafe`, `turn` and `look` step
// frames of 1/60 s; `press`, `click` and `slide` act, then step one frame so that their effects show (right
// after a scene load they first let the scene run its first frame, as a player sees a screen before touching
// it). A touch under a shown full-screen panel is refused and names the panel. After every
// frame the driver prints the new events (ConsoleEventLog.h); after every command the screen (ScreenReport.h)
// when it changed. Before each frame the HTTP requests in flight run to their end, so a request sent in one
// frame completes in the next, however fast the server answers (a slow one costs real time only).
// `server ...` commands change what the loopback remote server answers (ConsoleHooks::remote).
//
// `turn DEG` and `look DEG` go through the look axes as a finger would ("Mouse X": positive turns right;
// "Mouse Y": positive looks up): the axis is held at 1 for as many frames as the player's look sensitivity
// needs for the angle, the last one at the fraction left, so a blocked player or a hidden rig does not turn.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "app/ConsoleEventLog.h"
#include "app/ConsoleHooks.h"
#include "app/ScriptCommand.h"
#include "engine/core/Result.h"

namespace engine {
class Engine;
}

namespace app {

class ScriptDriver {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Longer than any request's own time-out, so a request always ends while the driver waits.
    static constexpr int kSettleSeconds = 45;

    ScriptDriver(engine::Engine& engine, std::ostream& out, ConsoleHooks hooks = {});

    // Checks every line first (a malformed one fails before anything runs), then runs the commands, echoing
    // each, until the end, a quit, or the first failure. Errors name the line.
    engine::Result<void> RunScript(std::string_view script);
    // One line as a person types it.
    engine::Result<void> RunLine(std::string_view line, int lineNumber);
    engine::Result<void> Run(const ScriptCommand& command);

    // The new events, and the screen if it changed since it was last printed.
    void Report();
    void PrintScreen();
    // Steps frames, printing the events of each; stops early once the game has quit.
    void StepFrames(int frames);
    void StepSeconds(double seconds);
    bool quitting() const { return quit_; }

private:
    engine::Result<void> Act(const ScriptCommand& c);
    void HoldAxis(const std::string& axis, double value, double seconds);
    engine::Result<void> Turn(const char* axis, double degrees);
    void ApplicationPaused(bool paused);
    engine::Result<void> Press(const std::string& button);
    engine::Result<void> Click(const std::string& name);
    engine::Result<void> Slide(const std::string& name, float value);
    void ShowFirstFrame();
    bool TouchRefusedWhilePaused(const char* verb, const std::string& name);
    engine::Result<void> Goto(const std::string& name);
    void Network(bool on);
    engine::Result<void> VideosWatched(bool watched);
    engine::Result<void> ConsentAnswer(bool accept);
    engine::Result<void> ShowObject(const std::string& name);
    engine::Result<void> Server(const ScriptCommand& c);
    void SettleRequests();
    void Help();

    engine::Engine& engine_;
    std::ostream& out_;
    ConsoleHooks hooks_;
    ConsoleEventLog events_;
    std::vector<std::string> screen_;
    bool quit_ = false;
};

}  // namespace app
