/*
 * Feeds RichText::Strip one string after another and compares the result with the text left to
 * read, from well formed tags through unclosed ones to text that only looks like a tag.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

using engine::RichText;

TEST(RichText, StripsTheTagsItKnowsAndKeepsEverythingElse) {
    struct Case {
        const char* text;
        const char* plain;
    };
    // A tag goes when its own name and value are accepted, with or without its partner: the five
    // digits of #ffff1 keep that opening tag in the text, yet the </color> after it is still
    // removed. In "<<b>x</b>>" just the inner tags go, which leaves "<x>".
    const Case cases[] = {
        {"plain", "plain"},
        {"<b>Feed</b> the baby", "Feed the baby"},
        {"<i>quiet</i>", "quiet"},
        {"<size=20>BIG</size>", "BIG"},
        {"<color=#fff>a</color><color=#00ff00>b</color><color=#00ff0080>c</color><color=#0f08>d</color>",
         "abcd"},
        {"<color=red>Left Trials: 2</color>", "Left Trials: 2"},
        {"<b><i><color=yellow>nested</color></i></b>", "nested"},
        {"<b>unclosed", "unclosed"},
        {"closing only</b>", "closing only"},
        {"<material=2>m</material>", "m"},
        {"a<quad material=1 size=20 x=0.1 y=0.1 width=0.5 height=0.5 />b", "ab"},
        // Not tags: shown as written.
        {"a < b and c > d", "a < b and c > d"},
        {"<3 you", "<3 you"},
        {"<unknown>x</unknown>", "<unknown>x</unknown>"},
        {"<color=#ffff1>bad hex</color>", "<color=#ffff1>bad hex"},
        {"<color=notacolour>x", "<color=notacolour>x"},
        {"<size=>x<size=big>y", "<size=>x<size=big>y"},
        {"<b=1>x", "<b=1>x"},
        {"<B>upper</B>", "<B>upper</B>"},
        {"<<b>x</b>>", "<x>"},
        {"<", "<"},
        {"<b", "<b"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Strip(c.text), c.plain) << "text: " << c.text;
}
