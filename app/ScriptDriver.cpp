#include "app/ScriptDriver.h"

#include <cmath>
#include <ostream>

#include <algorithm>
#include <chrono>

#include "app/ObjectFinder.h"
#include "app/ObjectReport.h"
#include "app/RemoteServer.h"
#include "app/ScreenReport.h"
#include "app/ScriptExpectations.h"
#include "app/ScriptParser.h"
#include "app/StandInFront.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/files/PictureSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchInput.h"
#include "engine/net/HttpSystem.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedAdMediation.h"
#include "engine/sdk/SimulatedConsentPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenOverlay.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace app {
namespace {

using engine::Fail;
using engine::Result;

constexpr double kMaxFrames = 3600.0 * 60;  // an hour of frames: what one command may take at most

std::string Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return "";
    return std::string(s.substr(first, s.find_last_not_of(" \t\r") - first + 1));
}

std::string LinePrefix(int line) {
    return "line " + std::to_string(line) + ": ";
}

// Why a touch does not reach a widget.
std::string Untouchable(const engine::Selectable& s) {
    if (!s.gameObject().activeInHierarchy()) return "it is hidden";
    if (!s.enabled()) return "it is disabled";
    if (const auto* cover = engine::ScreenOverlay::CoverOf(s.gameObject()))
        return "it is covered by the panel '" + cover->gameObject().name + "'";
    return "it is not interactable";
}

}  // namespace

ScriptDriver::ScriptDriver(engine::Engine& engine, std::ostream& out, ConsoleHooks hooks)
    : engine_(engine), out_(out), hooks_(hooks), events_(engine, std::move(hooks)) {}

Result<void> ScriptDriver::RunScript(std::string_view script) {
    auto commands = ScriptParser::ParseScript(script);
    if (!commands) return Fail(commands.error());
    Report();
    for (const ScriptCommand& c : *commands) {
        out_ << "[line " << c.line << "] " << Trimmed(c.source) << '\n';
        if (auto done = Run(c); !done) return done;
        if (quit_) break;
    }
    return {};
}

Result<void> ScriptDriver::RunLine(std::string_view line, int lineNumber) {
    auto command = ScriptParser::ParseLine(line, lineNumber);
    if (!command) return Fail(command.error());
    if (!*command) return {};
    return Run(**command);
}

Result<void> ScriptDriver::Run(const ScriptCommand& c) {
    const bool expectation = c.verb >= Verb::ExpectScene;
    auto done = expectation ? ScriptExpectations::Check(c, engine_, hooks_) : Act(c);
    Report();
    if (!done) return Fail(LinePrefix(c.line) + done.error());
    return {};
}

Result<void> ScriptDriver::Act(const ScriptCommand& c) {
    switch (c.verb) {
        case Verb::Wait:
            StepSeconds(c.number(0));
            return {};
        case Verb::Walk:
            HoldAxis("Vertical", c.has(1) ? c.number(1) : 1, c.number(0));
            return {};
        case Verb::Strafe:
            HoldAxis("Horizontal", c.has(1) ? c.number(1) : 1, c.number(0));
            return {};
        case Verb::Turn:
            return Turn("Mouse X", c.number(0));
        case Verb::Look:
            return Turn("Mouse Y", c.number(0));
        case Verb::Press:
            return Press(c.args[0]);
        case Verb::Click:
            return Click(c.args[0]);
        case Verb::Slide:
            return Slide(c.args[0], static_cast<float>(c.number(1)));
        case Verb::Goto:
            return Goto(c.args[0]);
        case Verb::Show:
            if (c.has(0)) return ShowObject(c.args[0]);
            PrintScreen();
            return {};
        case Verb::Help:
            Help();
            return {};
        case Verb::Network:
            Network(c.args[0] == "on");
            return {};
        case Verb::Pause:
        case Verb::Resume:
            ApplicationPaused(c.verb == Verb::Pause);
            return {};
        case Verb::VideosWatched:
        case Verb::VideosSkipped:
            return VideosWatched(c.verb == Verb::VideosWatched);
        case Verb::ConsentAccept:
        case Verb::ConsentReject:
            return ConsentAnswer(c.verb == Verb::ConsentAccept);
        case Verb::ServerDown:
        case Verb::ServerUp:
        case Verb::ServerStatus:
        case Verb::ServerDelay:
        case Verb::ServerTruncate:
        case Verb::ServerServe:
            return Server(c);
        case Verb::Quit:
            engine::Application::Quit();
            StepFrames(1);
            quit_ = true;
            return {};
        default:
            return Fail("not an action: " + c.source);
    }
}

void ScriptDriver::StepFrames(int frames) {
    for (int i = 0; i < frames && !quit_; ++i) {
        SettleRequests();
        engine_.Step(kFrame);
        events_.Print(out_);
        if (engine_.quitRequested()) {
            out_ << "[app] the game quit\n";
            quit_ = true;
        }
    }
}

void ScriptDriver::StepSeconds(double seconds) {
    StepFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

void ScriptDriver::HoldAxis(const std::string& axis, double value, double seconds) {
    if (engine::Application::isPaused()) {
        out_ << "[input] axis " << axis << " held, but the application is paused\n";
        StepSeconds(seconds);
        return;
    }
    if (!engine::TouchInput::SetAxis(axis, static_cast<float>(value)))
        out_ << "[input] axis " << axis << " held, but "
             << engine_.System<engine::InputSystem>().AxisRefusal(axis) << '\n';
    StepSeconds(seconds);
    (void)engine::TouchInput::SetAxis(axis, 0);
}

Result<void> ScriptDriver::Turn(const char* axis, double degrees) {
    const float sensitivity = hooks_.probe ? hooks_.probe->lookSensitivity() : 0;
    if (sensitivity <= 0) return Fail("turning needs a player: no look sensitivity is known in this scene");
    const double perFrame = sensitivity * kFrame * engine::Time::timeScale;
    if (perFrame <= 0) return Fail("the game is paused (time scale 0): the view cannot turn");
    const double frames = std::abs(degrees) / perFrame;
    if (frames > kMaxFrames)
        return Fail("turning " + std::to_string(degrees) + " degrees would take over an hour");
    const double sign = degrees < 0 ? -1 : 1;
    const int whole = static_cast<int>(std::floor(frames + 1e-9));
    if (whole > 0) HoldAxis(axis, sign, whole * kFrame);
    if (const double rest = frames - whole; rest > 1e-6) HoldAxis(axis, sign * rest, kFrame);
    return {};
}

// A player touches only what a frame has put on screen: right after a scene load, that frame runs first, so
// that the scene's first Start and Update have shown or hidden their controls.
void ScriptDriver::ShowFirstFrame() {
    if (!engine_.System<engine::InputSystem>().sceneShown()) StepFrames(1);
}

// Nobody touches an application in the background: the touch is refused and its frame passes real time only.
bool ScriptDriver::TouchRefusedWhilePaused(const char* verb, const std::string& name) {
    if (!engine::Application::isPaused()) return false;
    out_ << "[input] " << verb << ' ' << name << " ignored: the application is paused\n";
    StepFrames(1);
    return true;
}

Result<void> ScriptDriver::Press(const std::string& button) {
    if (TouchRefusedWhilePaused("press", button)) return {};
    ShowFirstFrame();
    if (!engine::TouchInput::PressButton(button))
        out_ << "[input] press " << button
             << " ignored: " << engine_.System<engine::InputSystem>().ButtonRefusal(button) << '\n';
    StepFrames(1);
    return {};
}

Result<void> ScriptDriver::Click(const std::string& name) {
    if (TouchRefusedWhilePaused("click", name)) return {};
    ShowFirstFrame();  // first: that frame may destroy the widget
    auto object = ObjectFinder::Find(engine_, name);
    if (!object) return Fail("click: " + object.error());
    const engine::Selectable* target = nullptr;
    bool clicked = false;
    if (auto* button = (*object)->GetComponent<engine::Button>()) {
        target = button;
        clicked = button->Click();
    } else if (auto* toggle = (*object)->GetComponent<engine::Toggle>()) {
        target = toggle;
        clicked = toggle->Click();
    } else {
        return Fail("click: " + (*object)->path() + " has no button or toggle");
    }
    if (!clicked) out_ << "[input] click " << name << " ignored: " << Untouchable(*target) << '\n';
    StepFrames(1);
    return {};
}

// Moves a slider as a finger would: only while it can be touched, and its event runs when the value changes.
Result<void> ScriptDriver::Slide(const std::string& name, float value) {
    if (TouchRefusedWhilePaused("slide", name)) return {};
    ShowFirstFrame();  // first: that frame may destroy the slider
    auto object = ObjectFinder::Find(engine_, name);
    if (!object) return Fail("slide: " + object.error());
    auto* slider = (*object)->GetComponent<engine::Slider>();
    if (!slider) return Fail("slide: " + (*object)->path() + " has no slider");
    if (slider->IsTouchable()) {
        slider->SetValue(value);
        out_ << "[slide] " << (*object)->path() << " at " << slider->value() << '\n';
    } else {
        out_ << "[input] slide " << name << " ignored: " << Untouchable(*slider) << '\n';
    }
    StepFrames(1);
    return {};
}

// Stands the player in front of the object, facing it, then steps a frame so that the prompt follows.
Result<void> ScriptDriver::Goto(const std::string& name) {
    auto object = ObjectFinder::Find(engine_, name);
    if (!object) return Fail("goto: " + object.error());
    auto stood = StandInFront(**object);
    if (!stood) return Fail("goto " + name + ": " + stood.error());
    out_ << "[goto] " << (*object)->path() << " from " << *stood << '\n';
    StepFrames(1);
    return {};
}

void ScriptDriver::Network(bool on) {
    engine::Application::SetInternetReachability(
        on ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
           : engine::NetworkReachability::NotReachable);
    out_ << "[network] " << (on ? "on" : "off") << '\n';
}

// The application leaves the screen or comes back to it, as a phone's home button and return would: the
// components hear it at once; while it is away its frames pass real time only, and the SDKs hear of both
// moves in the first frame after the return.
void ScriptDriver::ApplicationPaused(bool paused) {
    engine_.SetApplicationPaused(paused);
    out_ << "[app] " << (paused ? "paused" : "resumed") << '\n';
    StepFrames(1);
}

// A request sent in one frame has ended (answered, refused or timed out) before the next frame, and so has
// a picture handed to the picture worker, so a script sees the same frames whatever the network's and the
// machine's speed. A slow server costs real time, not game time.
void ScriptDriver::SettleRequests() {
    engine::HttpSystem& http = engine_.System<engine::HttpSystem>();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kSettleSeconds);
    while (http.inFlight() > 0 && std::chrono::steady_clock::now() < deadline) http.WaitForActivity(20);
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    engine_.System<engine::PictureSystem>().WaitForWorker(static_cast<int>(std::max<long>(0, left.count())));
}

Result<void> ScriptDriver::Server(const ScriptCommand& c) {
    RemoteServer* server = hooks_.remote.get();
    if (!server) return Fail("server: no remote server runs (play --remote DIR)");
    Result<void> done;
    switch (c.verb) {
        case Verb::ServerDown:
            done = server->Down();
            break;
        case Verb::ServerUp:
            done = server->Up();
            break;
        case Verb::ServerStatus:
            server->SetStatus(static_cast<int>(c.number(0)));
            break;
        case Verb::ServerDelay:
            server->SetDelay(c.number(0));
            break;
        case Verb::ServerTruncate:
            server->SetTruncate(true);
            break;
        default:
            done = server->Serve(c.args[0], c.args[1]);
            break;
    }
    if (done) out_ << "[server] " << Trimmed(c.source) << '\n';
    return done;
}

// The player's way with rewarded videos from now on: watched to their reward, or closed early.
engine::Result<void> ScriptDriver::VideosWatched(bool watched) {
    auto* simulated = dynamic_cast<engine::SimulatedAdMediation*>(&engine::Sdk::mediation());
    if (!simulated) return Fail("the mediation SDK is not the simulated one: its videos cannot be told");
    simulated->SetRewardedVideoWatched(watched);
    out_ << "[videos] " << (watched ? "watched" : "skipped") << '\n';
    return {};
}

// How the player answers the simulated consent forms from now on.
engine::Result<void> ScriptDriver::ConsentAnswer(bool accept) {
    auto* simulated = dynamic_cast<engine::SimulatedConsentPlatform*>(&engine::Sdk::consent());
    if (!simulated) return Fail("the consent platform is not the simulated one: its answer cannot be told");
    simulated->SetAnswer(accept ? engine::ConsentAnswer::Accept : engine::ConsentAnswer::Reject);
    out_ << "[consent] the forms are " << (accept ? "accepted" : "rejected") << " from now on\n";
    return {};
}

Result<void> ScriptDriver::ShowObject(const std::string& name) {
    auto object = ObjectFinder::Find(engine_, name);
    if (!object) return Fail("show: " + object.error());
    out_ << ObjectReport::Line(**object) << '\n';
    return {};
}

void ScriptDriver::Help() {
    for (const std::string& usage : ScriptParser::Usage()) out_ << "[help] " << usage << '\n';
}

void ScriptDriver::Report() {
    events_.Print(out_);
    if (ScreenReport::Lines(engine_, hooks_.probe.get()) != screen_) PrintScreen();
}

void ScriptDriver::PrintScreen() {
    screen_ = ScreenReport::Lines(engine_, hooks_.probe.get());
    for (const std::string& line : screen_) out_ << line << '\n';
}

}  // namespace app
