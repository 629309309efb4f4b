// The console's script driver on any script that parses, played on the demo scene: a command fails with a
// reason or runs, never crashes the driver or the engine. Scripts that would play more than a few seconds of
// game time are left out, so that each input stays quick.
#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>

#include "app/ScreenProbe.h"
#include "app/ScriptDriver.h"
#include "app/ScriptParser.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "fuzz/support/FuzzSupport.h"
#include "scenes/demo/DemoScene.h"

namespace {

constexpr double kMaxSeconds = 5;
constexpr double kMaxDegrees = 720;

class TurningProbe : public app::ScreenProbe {
public:
    float lookSensitivity() const override { return 115; }
};

bool Short(const std::vector<app::ScriptCommand>& commands) {
    double seconds = 0, degrees = 0;
    for (const app::ScriptCommand& c : commands) {
        if (c.verb == app::Verb::Wait || c.verb == app::Verb::Walk || c.verb == app::Verb::Strafe)
            seconds += c.number(0);
        if (c.verb == app::Verb::Turn || c.verb == app::Verb::Look) degrees += std::abs(c.number(0));
    }
    return seconds <= kMaxSeconds && degrees <= kMaxDegrees;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    const std::string_view script = fuzz::AsText(data, size);
    auto commands = app::ScriptParser::ParseScript(script);
    if (!commands || !Short(*commands)) return 0;
    (void)fuzz::DataFolder();
    engine::PlayerPrefs::DeleteAll();
    std::ostringstream out;
    {
        engine::Engine engine;
        scenes::RegisterDemoScene(engine, 0);
        if (!engine.LoadSceneNow(0).ok()) fuzz::Broken("the demo scene does not load");
        app::ConsoleHooks hooks;
        hooks.probe = std::make_shared<TurningProbe>();
        app::ScriptDriver driver(engine, out, hooks);
        (void)driver.RunScript(script);
    }
    return 0;
}
