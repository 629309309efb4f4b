/*
 * Checks one `expect` command against the running game and reports either success or a message
 * with what was wanted and what was found. Check picks a function by verb, and that function reads
 * the engine, the stored preferences or one of the console hooks. Scene, prompt, object and text
 * checks look at the present moment, while events, audio, ads, links and requests are looked up in
 * a record that has built up. A match is not used up, so a later command may match the same entry
 * again. Arguments are indexed without a size check, because the parser has already enforced how
 * many each verb takes.
 */
#include "app/ScriptExpectations.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "app/ObjectFinder.h"
#include "app/RemoteServer.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

using engine::Fail;
using engine::Result;

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// The last few entries of a list, for a message that shows what there was instead.
std::string Recent(const std::vector<std::string>& items) {
    if (items.empty()) return "none";
    constexpr std::size_t kShown = 8;
    std::string out = items.size() > kShown ? "..., " : "";
    // Sizes are unsigned, so the subtraction happens only for a list longer than kShown; on a
    // shorter one it would wrap to a huge start index. With 10 items the loop starts at 2 and
    // shows items 2 to 9 after the leading dots.
    for (std::size_t i = items.size() > kShown ? items.size() - kShown : 0; i < items.size(); ++i)
        out += Quoted(items[i]) + (i + 1 < items.size() ? ", " : "");
    return out;
}

Result<void> ExpectScene(const ScriptCommand& c, engine::Engine& engine) {
    const engine::Scene& scene = engine.activeScene();
    const std::string& want = c.args[0];
    // A build index or a name will do, so `expect scene 2` also holds for a scene that is named
    // "2".
    if (want == std::to_string(scene.buildIndex()) || want == scene.name()) return {};
    return Fail("expected scene " + want + ", but scene " + std::to_string(scene.buildIndex()) + " " +
                scene.name() + " is loaded");
}

Result<void> ExpectInFeed(const ScriptCommand& c, const EventFeed* feed, const char* what,
                          const char* source) {
    const std::string& name = c.args[0];
    // Without a value only the name has to match, and any detail is accepted. The audio form of
    // the grammar has no VALUE, so audio is matched by name alone.
    const std::optional<std::string> value = c.has(1) ? std::optional(c.args[1]) : std::nullopt;
    const std::string wanted = std::string(what) + " " + Quoted(name) + (value ? " = " + Quoted(*value) : "");
    if (!feed) return Fail("expected " + wanted + ", but no " + source + " is plugged into the console");
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < feed->size(); ++i) {
        const FeedRecord r = feed->at(i);
        if (r.name == name && (!value || r.detail == *value)) return {};
        // Details are listed only when the command asked for a value; otherwise they would be
        // noise in a message about a missing name.
        seen.push_back(r.detail.empty() || !value ? r.name : r.name + " = " + r.detail);
    }
    return Fail("expected " + wanted + " since the start, but the " + source + " holds " + Recent(seen));
}

struct StoredPref {
    std::string text;
    bool isFloat = false;
};

// A stored value as text, whichever type it was stored with (a get of another type gives the default back).
std::optional<StoredPref> ReadPref(const std::string& key) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    static constexpr std::string_view kNotAString = "\x01not a string\x01";
    // The marker is the default handed to GetString, so getting it back means that the key holds
    // another type. It begins and ends with a control character to keep it apart from real text.
    if (std::string s = engine::PlayerPrefs::GetString(key, kNotAString); s != kNotAString)
        return StoredPref{s};
    const float f = engine::PlayerPrefs::GetFloat(key, std::nanf(""));
    // NaN plays the same part for floats: it comes back when the value is not a float, which
    // leaves int. It has to be tested with isnan, since NaN never equals itself.
    if (std::isnan(f)) return StoredPref{std::to_string(engine::PlayerPrefs::GetInt(key))};
    char buffer[32];
    // to_chars without a precision writes the shortest text that reads back as the same float, so
    // 1.8f becomes "1.8" and 2.0f becomes "2". That fits easily into 32 characters.
    return StoredPref{std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, f).ptr), true};
}

// Strings and ints compare as text; floats as numbers, so that "1.8" matches 1.8f however it prints.
bool SameValue(const StoredPref& stored, const std::string& expected) {
    if (stored.text == expected) return true;
    // Ints and strings stop here, so a stored int 5 does not match "5.0".
    if (!stored.isFloat) return false;
    float a = 0, b = 0;
    const auto ra = std::from_chars(stored.text.data(), stored.text.data() + stored.text.size(), a);
    const auto rb = std::from_chars(expected.data(), expected.data() + expected.size(), b);
    // The expected text must be a number to its last character. A stored 2.0f has the text "2" and
    // matches "2.0" because both parse to 2, but "2.0x" fails since parsing stops before the x.
    return ra.ec == std::errc() && rb.ec == std::errc() && rb.ptr == expected.data() + expected.size() &&
           a == b;
}

Result<void> ExpectPref(const ScriptCommand& c) {
    const auto stored = ReadPref(c.args[0]);
    if (!stored)
        return Fail("expected pref " + Quoted(c.args[0]) + " = " + Quoted(c.args[1]) + ", but it is not set");
    if (SameValue(*stored, c.args[1])) return {};
    return Fail("expected pref " + Quoted(c.args[0]) + " = " + Quoted(c.args[1]) + ", but it is " +
                Quoted(stored->text));
}

Result<void> ExpectProbe(const ScriptCommand& c, const ConsoleHooks& hooks) {
    // Both verbs share this function; the flag picks the probe call as well as the word used in
    // the message.
    const bool prompt = c.verb == Verb::ExpectPrompt;
    const std::string actual = !hooks.probe ? "" : prompt ? hooks.probe->prompt() : hooks.probe->hand();
    if (actual == c.args[0]) return {};
    return Fail(std::string("expected ") + (prompt ? "prompt " : "hand ") + Quoted(c.args[0]) +
                ", but it is " + Quoted(actual) +
                (hooks.probe ? "" : " (no game probe is plugged into the console)"));
}

Result<void> ExpectActive(const ScriptCommand& c, engine::Engine& engine) {
    // An object that cannot be found fails `expect inactive` as well as `expect active`: being
    // absent does not count as being inactive.
    auto object = ObjectFinder::Find(engine, c.args[0]);
    if (!object)
        return Fail("expected " + Quoted(c.args[0]) + " to be " +
                    (c.verb == Verb::ExpectActive ? "active" : "inactive") + ", but " + object.error());
    const bool active = (*object)->activeInHierarchy();
    // One comparison serves both verbs. For `expect inactive` on a hidden object both sides are
    // false, so it passes.
    if (active == (c.verb == Verb::ExpectActive)) return {};
    std::string why = active ? "it is active" : "it is inactive";
    // The object's own switch is on yet it is not active in the hierarchy, so the cause must lie
    // further up. Saying so spares a search on the wrong object.
    if (!active && (*object)->activeSelf()) why += " (a parent of it is inactive)";
    return Fail("expected " + (*object)->path() + " to be " + (active ? "inactive" : "active") + ", but " +
                why);
}

Result<void> ExpectText(const ScriptCommand& c, engine::Engine& engine) {
    const std::string wanted = "expected the text of " + Quoted(c.args[0]) + " to be " + Quoted(c.args[1]);
    auto object = ObjectFinder::Find(engine, c.args[0]);
    if (!object) return Fail(wanted + ", but " + object.error());
    // A button's label sits on a child.
    const engine::Text* text = (*object)->GetComponent<engine::Text>();
    // The object's own text wins; children are searched only when it has none.
    if (!text) text = (*object)->GetComponentInChildren<engine::Text>(true);
    if (!text) return Fail(wanted + ", but " + (*object)->path() + " has no text");
    // Either form of the text is accepted, so a script may give the plain text or the string
    // exactly as the component holds it. A failure shows the plain one.
    if (text->plainText() == c.args[1] || text->text() == c.args[1]) return {};
    return Fail(wanted + ", but it is " + Quoted(text->plainText()));
}

Result<void> ExpectLink(const ScriptCommand& c) {
    const auto& links = engine::Application::openedLinks();
    // The whole string has to match, and the order or number of openings plays no part.
    if (std::find(links.begin(), links.end(), c.args[0]) != links.end()) return {};
    return Fail("expected the link " + Quoted(c.args[0]) + " to have been opened, but the links opened are " +
                Recent(links));
}

// The optional COUNT of an expectation: exactly that many, or at least one without it.
struct WantedCount {
    // A COUNT of 0 asserts that nothing happened, while leaving it out means one or more. The
    // parser limits COUNT to whole numbers from 0 to 1000000, so the cast to int loses nothing.
    WantedCount(const ScriptCommand& c, std::size_t at)
        : exact(c.has(at)), wanted(exact ? static_cast<int>(c.number(at)) : 1) {}
    bool MetBy(int got) const { return exact ? got == wanted : got >= wanted; }
    std::string Text() const { return (exact ? "" : "at least ") + std::to_string(wanted); }
    // Must stay declared before `wanted`: members are initialised in declaration order, and the
    // initialiser of `wanted` reads this one.
    bool exact;
    int wanted;
};

// A kind alone ("interstitial") counts its shows; a kind with its event ("interstitial closed") counts those
// lines.
Result<void> ExpectAd(const ScriptCommand& c, const ConsoleHooks& hooks) {
    const std::string& kind = c.args[0];
    const WantedCount count(c, 1);
    const std::string expected = "expected " + count.Text() + " ad(s) " + Quoted(kind);
    // Fails even for a COUNT of 0, since a missing log proves nothing about which ads were shown.
    if (!hooks.ads) return Fail(expected + ", but no ad log is plugged into the console");
    int got = 0;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < hooks.ads->size(); ++i) {
        const std::string name = hooks.ads->at(i).name;
        // Adds 1 for a match and 0 otherwise. With "interstitial shown" and "interstitial closed"
        // in the log, the kind "interstitial" counts 1, as only the first equals the kind plus "
        // shown".
        got += name == kind || name == kind + " shown";
        seen.push_back(name);
    }
    if (count.MetBy(got)) return {};
    return Fail(expected + " since the start, got " + std::to_string(got) + "; the ad log holds " +
                Recent(seen));
}

}  // namespace

// Without a count: at least one request.
Result<void> ExpectRequest(const ScriptCommand& c, const ConsoleHooks& hooks) {
    // Tested before counting, so that `expect request NAME 0` cannot pass merely because there is
    // no server to ask.
    if (!hooks.remote) return Fail("expect request: no remote server runs (play --remote DIR)");
    const int got = hooks.remote->RequestsFor(c.args[0]);
    const WantedCount count(c, 1);
    if (count.MetBy(got)) return {};
    return Fail("expected " + count.Text() + " request(s) for " + c.args[0] + ", got " + std::to_string(got));
}

// The hooks are passed on as plain pointers that may be null; the function that needs one reports
// its absence as a failed expectation. A new Expect verb needs a case here as well as a form in
// the parser's grammar.
Result<void> ScriptExpectations::Check(const ScriptCommand& c, engine::Engine& engine,
                                       const ConsoleHooks& hooks) {
    switch (c.verb) {
        case Verb::ExpectScene:
            return ExpectScene(c, engine);
        case Verb::ExpectEvent:
            return ExpectInFeed(c, hooks.analytics.get(), "event", "analytics log");
        case Verb::ExpectAudio:
            return ExpectInFeed(c, hooks.audio.get(), "audio", "audio log");
        case Verb::ExpectPref:
            return ExpectPref(c);
        case Verb::ExpectPrompt:
        case Verb::ExpectHand:
            return ExpectProbe(c, hooks);
        case Verb::ExpectActive:
        case Verb::ExpectInactive:
            return ExpectActive(c, engine);
        case Verb::ExpectText:
            return ExpectText(c, engine);
        case Verb::ExpectLink:
            return ExpectLink(c);
        case Verb::ExpectRequest:
            return ExpectRequest(c, hooks);
        case Verb::ExpectAd:
            return ExpectAd(c, hooks);
        default:
            // Reached by a verb without a case above; the message quotes the line as the script
            // has it.
            return Fail("not an expectation: " + c.source);
    }
}

}  // namespace app
