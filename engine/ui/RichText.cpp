/*
 * Removes recognised markup in one pass from left to right. Strip() takes the text between a '<'
 * and the next '>' and asks IsTag(), which applies the closing, quad or opening rules. Tags are
 * judged singly, with no check that they pair up, so a stray "</b>" goes too. Tag names must match
 * exactly: "<B>" stays.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

constexpr std::array<std::string_view, 22> kColorNames = {
    "aqua",   "black",     "blue",   "brown",   "cyan",   "darkblue", "fuchsia", "green",
    "grey",   "lightblue", "lime",   "magenta", "maroon", "navy",     "olive",   "orange",
    "purple", "red",       "silver", "teal",    "white",  "yellow"};

// The empty case needs its own test because std::all_of is true for an empty range; "size=" is
// therefore no tag. The cast matters because the <cctype> functions are undefined for negative
// char values.
template <class Test>
bool AllOf(std::string_view s, Test test) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [test](char c) { return test(static_cast<unsigned char>(c)); });
}

bool IsHex(unsigned char c) {
    return std::isxdigit(c) != 0;
}
bool IsDigit(unsigned char c) {
    return std::isdigit(c) != 0;
}

bool IsColorValue(std::string_view v) {
    if (v.starts_with('#')) {
        // The '#' is not counted: "#ff0000" has 7 characters and 6 digits.
        const std::size_t digits = v.size() - 1;
        return (digits == 3 || digits == 4 || digits == 6 || digits == 8) && AllOf(v.substr(1), IsHex);
    }
    return std::find(kColorNames.begin(), kColorNames.end(), v) != kColorNames.end();
}

// The tags that take no value, and those that take one with the rule for it.
bool IsOpeningTag(std::string_view name, std::string_view value, bool hasValue) {
    if (name == "b" || name == "i") return !hasValue;
    if (!hasValue) return false;
    if (name == "size" || name == "material") return AllOf(value, IsDigit);
    if (name == "color") return IsColorValue(value);
    return false;
}

bool IsClosingTag(std::string_view name) {
    return name == "b" || name == "i" || name == "size" || name == "color" || name == "material";
}

// <quad material=1 size=20 x=0.1 y=0.1 width=0.5 height=0.5 /> stands for a picture and has no text.
bool IsQuad(std::string_view tag) {
    // Starting with "quad" and ending in '/' takes at least 5 characters, so tag[4] exists. It
    // must end the name: "quadx/" is refused.
    return tag.starts_with("quad") && tag.ends_with('/') &&
           (tag.size() == 5 || tag[4] == ' ' || tag[4] == '/');
}

}  // namespace

bool RichText::IsTag(std::string_view tag) {
    if (tag.starts_with('/')) return IsClosingTag(tag.substr(1));
    if (IsQuad(tag)) return true;
    const std::size_t eq = tag.find('=');
    if (eq == std::string_view::npos) return IsOpeningTag(tag, {}, false);
    return IsOpeningTag(tag.substr(0, eq), tag.substr(eq + 1), true);
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos && IsTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // Only one character is kept before the search resumes, so a tag after a loose '<' is
        // still found: "a < <b>x" gives "a < x".
        out += text[i++];
    }
    return out;
}

}  // namespace engine
