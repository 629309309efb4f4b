/*
 * Turns script text into checked commands without running any of them. ParseScript cuts the text
 * into lines, and ParseLine splits a line into words, looks up the matching form in the grammar
 * table, and checks first the number of arguments and then each one. The same table drives
 * recognition, checking and the usage texts, so these cannot drift apart. Arguments stay text in
 * the finished command, and ScriptCommand::number converts one when it is needed. The first error
 * ends the parse with a message that starts with the line number.
 */
#include "app/ScriptParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace app {
namespace {

using engine::Fail;

// Each kind has its test in CheckArg. A kind added here without a case there would accept any
// text, because CheckArg ends by returning no complaint.
enum class Arg { Seconds, Number, Text, OnOff, Status, Count };

// Arguments are matched to parameters by position and only the number of required ones is checked,
// so optional parameters must come last in a form.
struct Param {
    Arg kind;
    std::string_view name;
    bool optional = false;
};

// An empty `sub` means that the verb alone selects the form and the second word is already an
// argument. Besides `expect`, the verbs `videos`, `consent` and `server` use it too.
struct Form {
    std::string_view verb;
    std::string_view sub;  // the word after "expect"
    Verb id;
    std::vector<Param> params;
};

constexpr double kMaxSeconds = 3600;  // one command never waits longer than an hour of game

// Built once, on the first call, and never changed after, so pointers into it stay valid. The
// first matching form wins: one with an empty `sub` would hide later forms of the same verb. A new
// second word must also be added to the lists typed out in UnknownCommandMessage.
const std::vector<Form>& Grammar() {
    static const std::vector<Form> forms = {
        {"wait", "", Verb::Wait, {{Arg::Seconds, "SECONDS"}}},
        {"walk", "", Verb::Walk, {{Arg::Seconds, "SECONDS"}, {Arg::Number, "SPEED", true}}},
        {"strafe", "", Verb::Strafe, {{Arg::Seconds, "SECONDS"}, {Arg::Number, "SPEED", true}}},
        {"turn", "", Verb::Turn, {{Arg::Number, "DEGREES"}}},
        {"look", "", Verb::Look, {{Arg::Number, "DEGREES"}}},
        {"press", "", Verb::Press, {{Arg::Text, "BUTTON"}}},
        {"click", "", Verb::Click, {{Arg::Text, "OBJECT"}}},
        {"slide", "", Verb::Slide, {{Arg::Text, "SLIDER"}, {Arg::Number, "VALUE"}}},
        {"goto", "", Verb::Goto, {{Arg::Text, "OBJECT"}}},
        {"show", "", Verb::Show, {{Arg::Text, "OBJECT", true}}},
        {"help", "", Verb::Help, {}},
        {"network", "", Verb::Network, {{Arg::OnOff, "on|off"}}},
        {"pause", "", Verb::Pause, {}},
        {"resume", "", Verb::Resume, {}},
        {"videos", "watched", Verb::VideosWatched, {}},
        {"videos", "skipped", Verb::VideosSkipped, {}},
        {"consent", "accept", Verb::ConsentAccept, {}},
        {"consent", "reject", Verb::ConsentReject, {}},
        {"server", "down", Verb::ServerDown, {}},
        {"server", "up", Verb::ServerUp, {}},
        {"server", "status", Verb::ServerStatus, {{Arg::Status, "N"}}},
        {"server", "delay", Verb::ServerDelay, {{Arg::Seconds, "SECONDS"}}},
        {"server", "truncate", Verb::ServerTruncate, {}},
        {"server", "serve", Verb::ServerServe, {{Arg::Text, "NAME"}, {Arg::Text, "FILE"}}},
        {"quit", "", Verb::Quit, {}},
        {"expect", "scene", Verb::ExpectScene, {{Arg::Text, "INDEX|NAME"}}},
        {"expect", "event", Verb::ExpectEvent, {{Arg::Text, "NAME"}, {Arg::Text, "VALUE", true}}},
        {"expect", "pref", Verb::ExpectPref, {{Arg::Text, "KEY"}, {Arg::Text, "VALUE"}}},
        {"expect", "prompt", Verb::ExpectPrompt, {{Arg::Text, "TEXT"}}},
        {"expect", "hand", Verb::ExpectHand, {{Arg::Text, "NAME"}}},
        {"expect", "active", Verb::ExpectActive, {{Arg::Text, "OBJECT"}}},
        {"expect", "inactive", Verb::ExpectInactive, {{Arg::Text, "OBJECT"}}},
        {"expect", "text", Verb::ExpectText, {{Arg::Text, "OBJECT"}, {Arg::Text, "TEXT"}}},
        {"expect", "audio", Verb::ExpectAudio, {{Arg::Text, "ITEM"}}},
        {"expect", "link", Verb::ExpectLink, {{Arg::Text, "URL"}}},
        {"expect", "request", Verb::ExpectRequest, {{Arg::Text, "NAME"}, {Arg::Count, "COUNT", true}}},
        {"expect", "ad", Verb::ExpectAd, {{Arg::Text, "KIND"}, {Arg::Count, "COUNT", true}}},
    };
    return forms;
}

// Square brackets mark optional parameters, as in "walk SECONDS [SPEED]".
std::string UsageOf(const Form& f) {
    std::string usage(f.verb);
    if (!f.sub.empty()) usage += " " + std::string(f.sub);
    for (const Param& p : f.params)
        usage += p.optional ? " [" + std::string(p.name) + "]" : " " + std::string(p.name);
    return usage;
}

// The whole text must be a number, so "1.5s" is refused, and so is "+90", as from_chars takes no
// plus sign. It does read "inf" and "nan", which the isfinite test then turns away.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Works on the value, not on the spelling: "200", "200.0" and "2e2" all pass as the status 200,
// while "200.5" does not. Both bounds are included.
bool WholeIn(std::string_view text, double low, double high) {
    const auto n = ParseNumber(text);
    return n && *n == std::floor(*n) && *n >= low && *n <= high;
}

// Why an argument does not fit its parameter; empty when it fits.
std::string CheckArg(const Param& p, const std::string& arg) {
    switch (p.kind) {
        case Arg::Text:
            return "";
        case Arg::OnOff:
            return arg == "on" || arg == "off" ? "" : "must be on or off";
        case Arg::Number:
            return ParseNumber(arg) ? "" : "must be a number";
        case Arg::Status:
            return WholeIn(arg, 100, 599) ? "" : "must be an HTTP status from 100 to 599";
        case Arg::Count:
            return WholeIn(arg, 0, 1000000) ? "" : "must be a whole number from 0";
        case Arg::Seconds: {
            const auto s = ParseNumber(arg);
            // The limit is typed out in the message, so it has to change together with
            // kMaxSeconds.
            return s && *s >= 0 && *s <= kMaxSeconds ? "" : "must be a number of seconds from 0 to 3600";
        }
    }
    return "";
}

std::string LinePrefix(int line) {
    return "line " + std::to_string(line) + ": ";
}

// A word of the script as an error quotes it: at most kEchoed bytes, control characters, quotes, backslashes
// and non-ASCII bytes written as \xNN, so that a pasted binary or a huge line cannot flood or drive the
// terminal.
constexpr std::size_t kEchoed = 40;
std::string Echoed(std::string_view word) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char c : word.substr(0, kEchoed)) {
        // Plain char may be signed. Without the cast a byte such as 0xc3 would be negative, pass
        // for a control character and then index kHex out of range.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '\'' || c == '\\')
            out += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xf];
        else
            out += c;
    }
    // Gives the full size, so that a cut word is not mistaken for the whole one.
    if (word.size() > kEchoed) out += "... (" + std::to_string(word.size()) + " bytes)";
    return out;
}

// Needs at least one word; ParseLine returns before this for a blank line. A lone `expect` matches
// no form, since each of its forms has a second word, and the null result leads to the "expect
// what?" message.
const Form* FindForm(const std::vector<std::string>& words) {
    const auto& forms = Grammar();
    const auto it = std::find_if(forms.begin(), forms.end(), [&](const Form& f) {
        return f.verb == words[0] && (f.sub.empty() || (words.size() > 1 && f.sub == words[1]));
    });
    return it == forms.end() ? nullptr : &*it;
}

// Called once FindForm has found nothing, so for a known verb the fault lies in the second word,
// which is either absent or unknown.
std::string UnknownCommandMessage(const std::vector<std::string>& words) {
    if (words[0] == "server") {
        if (words.size() < 2) return "server what? (down, up, status, delay, truncate, serve)";
        return "unknown server command '" + Echoed(words[1]) + "' (down, up, status, delay, truncate, serve)";
    }
    if (words[0] == "videos") return "videos what? (watched, skipped)";
    if (words[0] == "consent") return "consent what? (accept, reject)";
    if (words[0] != "expect") return "unknown command '" + Echoed(words[0]) + "' (type help for the list)";
    if (words.size() < 2)
        return "expect what? (scene, event, pref, prompt, hand, active, inactive, text, audio, link, "
               "request, ad)";
    return "unknown expectation '" + Echoed(words[1]) +
           "' (scene, event, pref, prompt, hand, active, inactive, text, audio, link, request, ad)";
}

// Reads one quoted text starting at the opening quote; `i` ends past the closing quote.
engine::Result<std::string> ReadQuoted(std::string_view line, std::size_t& i) {
    std::string word;
    // The first step moves past the opening quote.
    for (++i; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            ++i;
            // Stops `"a"b` from being read as two words or silently joined into one.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t')
                return Fail("a closing quote must end the word");
            return word;
        }
        if (c == '\\') {
            // Any other use of a backslash is an error rather than a literal one, so a path with
            // backslashes needs each of them doubled inside quotes.
            if (i + 1 >= line.size() || (line[i + 1] != '"' && line[i + 1] != '\\'))
                return Fail("only \\\" and \\\\ may follow a backslash in a quoted text");
            // Takes the escaped character here, so the loop never sees it as a closing quote:
            // `"a\"b"` yields a"b.
            word += line[++i];
            continue;
        }
        word += c;
    }
    // A quoted text cannot run on into the next line of a script, because ParseScript cuts the
    // lines before any quotes are read.
    return Fail("unterminated quote");
}

}  // namespace

// ParseLine has already checked the numeric arguments, so the fallback of 0 applies only to an
// argument that is not a number. An index past the end throws, so callers ask has() first for an
// optional one.
double ScriptCommand::number(std::size_t i) const {
    return ParseNumber(args.at(i)).value_or(0);
}

engine::Result<std::vector<std::string>> ScriptParser::Tokenize(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    // Every branch either leaves the loop or moves `i` forward by at least one character, so the
    // loop ends.
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            // Starts a comment only where a word could begin: `a#b` stays one word, and a # inside
            // quotes is text.
            break;
        } else if (c == '"') {
            auto word = ReadQuoted(line, i);
            if (!word) return Fail(word.error());
            words.push_back(std::move(word).value());
        } else {
            const std::size_t end = line.find_first_of(" \t\r", i);
            // With no blank after the word, `end` is npos, and as a length npos takes the rest of
            // the line.
            const std::string_view word = line.substr(i, end == std::string_view::npos ? end : end - i);
            // Refused so that a forgotten space, as in `click"Play"`, is reported as such and not
            // as an unknown command.
            if (word.find('"') != std::string_view::npos) return Fail("a quote may only start a word");
            words.emplace_back(word);
            i += word.size();
        }
    }
    return words;
}

engine::Result<std::optional<ScriptCommand>> ScriptParser::ParseLine(std::string_view line, int lineNumber) {
    auto words = Tokenize(line);
    if (!words) return Fail(LinePrefix(lineNumber) + words.error());
    // A blank or comment-only line is a success without a command, which callers must tell apart
    // from both an error and a command.
    if (words->empty()) return std::optional<ScriptCommand>();
    const Form* form = FindForm(*words);
    if (!form) return Fail(LinePrefix(lineNumber) + UnknownCommandMessage(*words));

    ScriptCommand command{lineNumber, form->id, {}, std::string(line)};
    // Drops the verb and, where the form has one, its second word, so `wait 2` and `expect scene
    // 2` both leave just "2". FindForm matched that second word, so skipping two is within range.
    command.args.assign(words->begin() + (form->sub.empty() ? 1 : 2), words->end());
    const auto required =
        std::count_if(form->params.begin(), form->params.end(), [](auto& p) { return !p.optional; });
    // For `walk`, one or two arguments pass, while none or three give the usage. The upper bound
    // also keeps params[i] within range in the loop below.
    if (command.args.size() < static_cast<std::size_t>(required) || command.args.size() > form->params.size())
        return Fail(LinePrefix(lineNumber) + "usage: " + UsageOf(*form));
    for (std::size_t i = 0; i < command.args.size(); ++i) {
        const std::string why = CheckArg(form->params[i], command.args[i]);
        if (!why.empty())
            return Fail(LinePrefix(lineNumber) + std::string(form->params[i].name) + " " + why + ", got '" +
                        Echoed(command.args[i]) + "' (usage: " + UsageOf(*form) + ")");
    }
    return std::optional<ScriptCommand>(std::move(command));
}

// All or nothing: one bad line discards the commands already parsed, so a caller never gets half a
// script.
engine::Result<std::vector<ScriptCommand>> ScriptParser::ParseScript(std::string_view script) {
    std::vector<ScriptCommand> commands;
    int number = 0;
    std::size_t start = 0;
    // The equals sign lets the text after the last newline be parsed, even when it is empty. "wait
    // 1\n" thus has two lines, the second blank, and an empty script gives an empty list.
    while (start <= script.size()) {
        // Without a further newline find returns npos, which min turns into the end of the script;
        // `start` then becomes size + 1 and the loop stops.
        const std::size_t end = std::min(script.find('\n', start), script.size());
        // Blank and comment lines are counted too, so the numbers in errors match those of a text
        // editor.
        auto command = ParseLine(script.substr(start, end - start), ++number);
        if (!command) return Fail(command.error());
        if (command.value()) commands.push_back(std::move(*command.value()));
        start = end + 1;
    }
    return commands;
}

// One line per form, in the order of the grammar table.
std::vector<std::string> ScriptParser::Usage() {
    std::vector<std::string> lines;
    for (const Form& f : Grammar()) lines.push_back(UsageOf(f));
    return lines;
}

}  // namespace app
