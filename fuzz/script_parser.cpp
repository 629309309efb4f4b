// The console's script parser on any text: every line is either a command, a blank, or an error that names
// its line; a script that parses has one command per command line, in order.
#include <cstdint>
#include <string>

#include "app/ScriptParser.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    const std::string_view script = fuzz::AsText(data, size);
    auto commands = app::ScriptParser::ParseScript(script);
    if (!commands) {
        fuzz::Require(commands.error().rfind("line ", 0) == 0, "a script error does not name its line");
        return 0;
    }
    int previous = 0;
    for (const app::ScriptCommand& c : *commands) {
        fuzz::Require(c.line > previous, "the commands are not in line order");
        previous = c.line;
        auto again = app::ScriptParser::ParseLine(c.source, c.line);
        fuzz::Require(
            again.ok() && again->has_value() && (*again)->verb == c.verb && (*again)->args == c.args,
            "a command's own line does not parse as the same command");
    }
    return 0;
}
