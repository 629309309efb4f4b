/*
 * Pins down how a line of script becomes words, then a checked command, and how a whole script
 * becomes a list of commands or a single error. The tests climb from Tokenize through ParseLine to
 * ParseScript, mostly as tables of input and expected outcome. All three calls hand back a result
 * that is asked ok() first: a good one is dereferenced, a failed one gives its text through
 * error(). The wording of errors is checked too, with the line number they carry and the escaping
 * of the input they quote.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScriptParser.h"

using app::ScriptParser;
using app::Verb;

// The rows cover the edges of word splitting. An empty pair of quotes still yields a word, so the
// prompt row has three words, the last one empty. A # inside a word or inside quotes is kept, as
// in the link row. Tabs, repeated spaces and a trailing carriage return only separate words.
TEST(ScriptParser, SplitsWordsQuotesAndComments) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"wait 2", {"wait", "2"}},
        {"  walk\t1.5   0.5  ", {"walk", "1.5", "0.5"}},
        {"expect text Canvas/Panel/Title \"Feed the baby\"",
         {"expect", "text", "Canvas/Panel/Title", "Feed the baby"}},
        {R"(expect text Sign "say \"hi\" \\ bye")", {"expect", "text", "Sign", R"(say "hi" \ bye)"}},
        {"expect prompt \"\"", {"expect", "prompt", ""}},
        {"# a comment", {}},
        {"press Jump   # then the door opens", {"press", "Jump"}},
        {"expect link https://x.example/#top", {"expect", "link", "https://x.example/#top"}},
        {"expect text T \"# not a comment\"", {"expect", "text", "T", "# not a comment"}},
        {"", {}},
        {"wait 1\r", {"wait", "1"}},
    };
    for (const Case& c : cases) {
        auto words = ScriptParser::Tokenize(c.line);
        // Has to stop the test on failure, since the next line dereferences the result.
        ASSERT_TRUE(words.ok()) << c.line << ": " << words.error();
        EXPECT_EQ(*words, c.words) << c.line;
    }
}

TEST(ScriptParser, ChecksEveryLineAgainstTheGrammar) {
    struct Case {
        const char* line;
        bool ok;
        const char* verbOrError;  // "" for a blank line
    };
    // Seconds run over a closed range: 3600 passes and 3600.001 fails. Speed and degrees may be
    // negative, as in walk 2 -1 and turn -90, but turn inf is refused. An argument in square
    // brackets in a usage text may be left out, so show passes alone or with one object, but not
    // with two.
    const Case cases[] = {
        {"wait 0.5", true, "wait"},
        {"wait 0", true, "wait"},     // both ends of the range are allowed
        {"wait 3600", true, "wait"},  // an hour of game
        {"walk 3600 1", true, "walk"},
        {"walk 2 -1", true, "walk"},
        {"turn -90", true, "turn"},
        {"network off", true, "network"},
        {"videos skipped", true, "videos"},
        {"consent reject", true, "consent"},
        {"show", true, "show"},
        {"show Canvas/MilkBottle", true, "show"},
        {"expect ad interstitial", true, "ad"},
        {"expect ad \"rewarded-video rewarded\" 2", true, "ad"},
        {"expect ad app-open 0", true, "ad"},
        {"slide CharSpeedSlider 2.456", true, "slide"},
        {"expect event \"Level Start\" Tuto_Scene", true, "event"},
        {"expect event \"Level Start\"", true, "event"},
        {"   # only a comment", true, ""},
        {"jump", false, "line 7: unknown command 'jump'"},
        {"expect", false, "line 7: expect what?"},
        {"expect colour Title red", false, "line 7: unknown expectation 'colour'"},
        {"wait", false, "line 7: usage: wait SECONDS"},
        {"wait 1 2", false, "usage: wait SECONDS"},
        {"wait abc", false, "SECONDS must be a number of seconds from 0 to 3600, got 'abc'"},
        {"wait -1", false, "SECONDS must be a number of seconds"},
        {"wait 1e9", false, "SECONDS must be a number of seconds"},
        {"wait 3600.001", false, "SECONDS must be a number of seconds from 0 to 3600, got '3600.001'"},
        {"strafe 3601", false, "SECONDS must be a number of seconds"},
        {"wait nan", false, "SECONDS must be a number"},
        {"wait 2s", false, "got '2s'"},
        {"walk 1 fast", false, "SPEED must be a number, got 'fast'"},
        {"turn inf", false, "DEGREES must be a number"},
        {"network maybe", false, "on|off must be on or off"},
        {"videos", false, "line 7: videos what? (watched, skipped)"},
        {"consent maybe", false, "line 7: consent what? (accept, reject)"},
        {"show MilkBottle Cake", false, "usage: show [OBJECT]"},
        {"expect ad", false, "usage: expect ad KIND [COUNT]"},
        {"expect ad interstitial -1", false, "COUNT must be a whole number from 0, got '-1'"},
        {"expect ad interstitial 1.5", false, "COUNT must be a whole number"},
        {"slide CharSpeedSlider fast", false, "VALUE must be a number, got 'fast'"},
        {"slide CharSpeedSlider", false, "usage: slide SLIDER VALUE"},
        {"expect pref Last_LevelPROG", false, "usage: expect pref KEY VALUE"},
        {"expect text Title \"unterminated", false, "line 7: unterminated quote"},
        {"expect text Title \"a\"b", false, "a closing quote must end the word"},
        {"expect text Title a\"b\"", false, "a quote may only start a word"},
        {"expect text Title \"bad \\n escape\"", false, "may follow a backslash"},
    };
    for (const Case& c : cases) {
        auto parsed = ScriptParser::ParseLine(c.line, 7);
        // Both branches below rely on this: error() is read only from a failed result and the
        // value only from a good one.
        ASSERT_EQ(parsed.ok(), c.ok) << c.line << ": " << (parsed.ok() ? "parsed" : parsed.error());
        if (!c.ok) {
            EXPECT_NE(parsed.error().find(c.verbOrError), std::string::npos)
                << c.line << " -> " << parsed.error();
        } else if (*c.verbOrError == 0) {
            // Success has two shapes: a blank or comment line gives a good result holding an empty
            // optional, a command gives a filled one.
            EXPECT_FALSE(parsed->has_value()) << c.line;
        } else {
            ASSERT_TRUE(parsed->has_value()) << c.line;
            EXPECT_EQ((*parsed)->line, 7);
        }
    }
}

TEST(ScriptParser, AScriptFailsAtItsFirstMalformedLineWithItsNumber) {
    auto good = ScriptParser::ParseScript("# demo\n\nwait 1\nexpect scene 0\n");
    ASSERT_TRUE(good.ok()) << good.error();
    ASSERT_EQ(good->size(), 2u);
    EXPECT_EQ((*good)[0].verb, Verb::Wait);
    EXPECT_EQ((*good)[1].verb, Verb::ExpectScene);
    EXPECT_EQ((*good)[1].line, 4);
    EXPECT_DOUBLE_EQ((*good)[0].number(0), 1.0);

    auto bad = ScriptParser::ParseScript("wait 1\r\nclick Play\r\nwiat 2\r\nfly 3\r\n");
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error(), "line 3: unknown command 'wiat' (type help for the list)");
}

// What an error quotes of a word it does not know is capped and escaped: a pasted binary or a huge line
// neither floods the console nor reaches the terminal as control codes.
TEST(ScriptParser, AnUnknownWordIsEchoedCappedAndEscaped) {
    const std::string huge(5000, 'w');
    // The quoted text is what must appear in the error. In the third row the script word is it's
    // followed by one backslash; quote and backslash come out as \x27 and \x5c, so the echoed word
    // cannot be taken to end early.
    const struct {
        std::string line;
        std::string quoted;
    } cases[] = {
        {"\x1b[2Jjump", "unknown command '\\x1b[2Jjump'"},
        {"expect col\x07our", "unknown expectation 'col\\x07our'"},
        {"wait \"it's\\\\\"", "got 'it\\x27s\\x5c'"},
        {"walk 1 \xff\xfe", "got '\\xff\\xfe'"},
        {huge, "unknown command '" + std::string(40, 'w') + "... (5000 bytes)'"},
    };
    for (const auto& c : cases) {
        auto parsed = ScriptParser::ParseLine(c.line, 3);
        ASSERT_FALSE(parsed.ok()) << c.quoted;
        EXPECT_NE(parsed.error().find(c.quoted), std::string::npos) << parsed.error();
        // Holds for the 5000-byte word as well, of which only 40 characters are echoed, followed
        // by its real size.
        EXPECT_LT(parsed.error().size(), 200u);
        // Allows printable ASCII only. A byte from 0x80 up fails whether char is signed (it is
        // negative) or unsigned (it is above 0x7f).
        for (const char ch : parsed.error()) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << parsed.error();
    }
}
