#pragma once
// The console's script language: one command a line, words separated by blanks, texts with blanks in double
// quotes (\" and \\ inside them), `#` starting a comment where a word would start, blank lines ignored. The
// parser checks every line against the grammar (known command, number of arguments, numbers where numbers are
// due) so that a script with a typo fails before anything runs, naming the line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptCommand.h"
#include "engine/core/Result.h"

namespace app {

class ScriptParser {
public:
    // The words of a line; a comment ends it.
    static engine::Result<std::vector<std::string>> Tokenize(std::string_view line);
    // A command, or nothing for a blank or comment line. Errors start with "line N: ".
    static engine::Result<std::optional<ScriptCommand>> ParseLine(std::string_view line, int lineNumber);
    // Every command of a script, or the first malformed line.
    static engine::Result<std::vector<ScriptCommand>> ParseScript(std::string_view script);
    // The usage line of every command, for the interactive help.
    static std::vector<std::string> Usage();
};

}  // namespace app
