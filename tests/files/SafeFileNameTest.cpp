/*
 * Feeds names to IsSafeFileName and checks only the yes or no it gives. Accepted names include
 * spaces, a leading dot and letters of any script, as long as they are valid UTF-8 within 128
 * bytes. Refused ones could leave the folder, hold control characters or be malformed text.
 */
#include "engine/files/SafeFileName.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

std::string Repeat(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(SafeFileName, AcceptsPlainNamesUpToTheLengthLimit) {
    // The limit counts bytes, not letters: 128 times "x" and 64 times the two-byte "é" both come
    // to exactly 128. Dots are fine when they stand alone, as in "a.b.c".
    const std::string accepted[] = {
        "OneGamePromIcon", "game_1.png",  "a",      ".hidden",   "name with spaces", "a.b.c",
        "-dash~tilde+(1)", "Ünïcödé.png", "日本語", "moon🌙.jpg", Repeat("x", 128),   Repeat("é", 64),
    };
    for (const auto& name : accepted) EXPECT_TRUE(IsSafeFileName(name)) << name;
}

TEST(SafeFileName, RefusesPathsTraversalControlsAndMalformedText) {
    // Two dots in a row are refused anywhere, even in "a..b". The overlong forms spell an ASCII
    // character in two bytes: c0 af stands for a slash and c0 ae for a dot, so a check that looked
    // only for the plain bytes would miss them. The surrogate is U+D800 and the last case
    // U+110000, neither of which UTF-8 may encode.
    const struct {
        const char* why;
        // A std::string and not a char pointer, so that the NUL case keeps its length of 3. Read
        // as a C string it would end after "a", which is an accepted name.
        std::string name;
    } refused[] = {
        {"empty", ""},
        {"dot", "."},
        {"dot dot", ".."},
        {"three dots", "..."},
        {"parent then name", "../x"},
        {"name then parent", "x/.."},
        {"dot dot inside", "a..b"},
        {"absolute", "/abs"},
        {"folder", "a/b"},
        {"trailing slash", "a/"},
        {"backslash", "a\\b"},
        {"129 bytes", Repeat("x", 129)},
        {"130 bytes of two-byte letters", Repeat("é", 65)},
        {"line break", "a\nb"},
        {"tab", "a\tb"},
        {"NUL", std::string("a\0b", 3)},
        {"DEL", "a\x7f"},
        {"C1 control (NEL)", "a\xc2\x85"},
        {"invalid byte", "a\xff"},
        {"lone continuation byte", "\x80"},
        {"overlong slash", "a\xc0\xaf"},
        {"overlong dot dot", "\xc0\xae\xc0\xae"},
        {"truncated sequence", "a\xe2\x82"},
        {"surrogate", "\xed\xa0\x80"},
        {"past U+10FFFF", "\xf4\x90\x80\x80"},
    };
    for (const auto& r : refused) EXPECT_FALSE(IsSafeFileName(r.name)) << r.why;
}

}  // namespace
}  // namespace engine
