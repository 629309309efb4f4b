/*
 * Checks the conversion between JSON text and structs that list their members in a Bind template:
 * Parse and FromJson read, ToJson writes. A mismatch is reported with the path of the member, and
 * the tests compare that message word for word. Everything, with its many member types, runs under
 * the default options, where unknown keys are skipped and absent members keep their defaults;
 * Strict and its nested record ask for stricter handling through kJsonOptions. Round trips are
 * compared as JSON text, since the structs define no equality.
 */
#include "engine/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine::json {
namespace {

struct Inner {
    int cooldown = 30;
    std::string name = "inner";
    // B is the type of whatever binder is passed in, so one list of names and members serves both
    // reading and writing. The key is the string given here, not the C++ name.
    template <class B>
    void Bind(B& b) {
        b("cooldown", cooldown);
        b("name", name);
    }
};

// Several defaults are unlike what an empty value would be (300, 0.5, "default", "preset"), so a
// test can tell a member that kept its default from one that was reset.
struct Everything {
    bool flag = false;
    int count = 300;
    std::int64_t big = 0;
    std::uint8_t small = 0;
    std::uint64_t huge = 0;
    float ratio = 0.5f;
    double precise = 0;
    std::string text = "default";
    // Starts with text so that reading null has a visible effect: the member must become empty
    // instead of keeping "preset".
    NullableString note = "preset";
    Inner inner;
    std::optional<Inner> maybe;
    std::vector<int> list;
    std::vector<Inner> inners;
    template <class B>
    void Bind(B& b) {
        b("flag", flag);
        b("count", count);
        b("big", big);
        b("small", small);
        b("huge", huge);
        b("ratio", ratio);
        b("precise", precise);
        b("text", text);
        b("note", note);
        b("inner", inner);
        b("maybe", maybe);
        b("list", list);
        b("inners", inners);
    }
};

struct Case {
    const char* document;
    // The checks are lambdas without captures, which convert to plain function pointers and let
    // the table stay a constant array.
    bool (*accepted)(const Everything&);  // nullptr when the document is refused
    const char* error = "";               // the whole message when refused
};

// Limits are tested on both sides: 255 fits small and 256 does not. Numbers are rounded to the
// member's type, so 18446744073709551615 read into a double gives 2 to the power 64, the nearest
// double. A number beyond double range is quoted as the document spells it (-1E+400), while 1e39,
// a valid double too large for a float, is printed anew as 1e+39. A row gives one top-level
// member, so the expected path is unambiguous.
const Case kTypeTable[] = {
    // bool: true or false only
    {R"({"flag": true})", [](const Everything& r) { return r.flag; }},
    {R"({"flag": false})", [](const Everything& r) { return !r.flag; }},
    {R"({"flag": 1})", nullptr, "flag: expected true or false, got an integer"},
    {R"({"flag": "true"})", nullptr, "flag: expected true or false, got a string"},
    {R"({"flag": null})", nullptr, "flag: expected true or false, got null"},
    // integers: a JSON integer within the range of the member's type
    {R"({"count": -42})", [](const Everything& r) { return r.count == -42; }},
    {R"({"count": 2147483647})", [](const Everything& r) { return r.count == INT32_MAX; }},
    {R"({"count": -2147483648})", [](const Everything& r) { return r.count == INT32_MIN; }},
    {R"({"count": 2147483648})", nullptr, "count: 2147483648 is out of range (-2147483648 to 2147483647)"},
    {R"({"count": -2147483649})", nullptr, "count: -2147483649 is out of range (-2147483648 to 2147483647)"},
    {R"({"count": 3.0})", nullptr, "count: expected an integer, got a floating-point number"},
    {R"({"count": 3.5})", nullptr, "count: expected an integer, got a floating-point number"},
    {R"({"count": 3e2})", nullptr, "count: expected an integer, got a floating-point number"},
    {R"({"count": "3"})", nullptr, "count: expected an integer, got a string"},
    {R"({"count": true})", nullptr, "count: expected an integer, got a boolean"},
    {R"({"count": null})", nullptr, "count: expected an integer, got null"},
    {R"({"count": [3]})", nullptr, "count: expected an integer, got an array"},
    {R"({"big": -9223372036854775808})", [](const Everything& r) { return r.big == INT64_MIN; }},
    {R"({"big": 9223372036854775807})", [](const Everything& r) { return r.big == INT64_MAX; }},
    {R"({"big": 9223372036854775808})", nullptr,
     "big: 9223372036854775808 is out of range (-9223372036854775808 to 9223372036854775807)"},
    {R"({"small": 255})", [](const Everything& r) { return r.small == 255; }},
    {R"({"small": 256})", nullptr, "small: 256 is out of range (0 to 255)"},
    {R"({"small": -1})", nullptr, "small: -1 is out of range (0 to 255)"},
    {R"({"huge": 18446744073709551615})", [](const Everything& r) { return r.huge == UINT64_MAX; }},
    {R"({"huge": -1})", nullptr, "huge: -1 is out of range (0 to 18446744073709551615)"},
    // float and double: any number in range
    {R"({"ratio": 2})", [](const Everything& r) { return r.ratio == 2.0f; }},
    {R"({"ratio": 0.1})", [](const Everything& r) { return r.ratio == 0.1f; }},
    {R"({"ratio": -2.5e3})", [](const Everything& r) { return r.ratio == -2500.0f; }},
    {R"({"ratio": 3.4028235e38})", [](const Everything& r) { return r.ratio == FLT_MAX; }},
    {R"({"ratio": 1e39})", nullptr, "ratio: 1e+39 is out of range (not a finite float)"},
    {R"({"ratio": "0.5"})", nullptr, "ratio: expected a number, got a string"},
    {R"({"ratio": null})", nullptr, "ratio: expected a number, got null"},
    {R"({"ratio": false})", nullptr, "ratio: expected a number, got a boolean"},
    {R"({"precise": 1e300})", [](const Everything& r) { return r.precise == 1e300; }},
    {R"({"precise": 18446744073709551615})", [](const Everything& r) { return r.precise == 0x1p64; }},
    // beyond double range: refused by a declared member, whatever its kind; a tiny number reads as 0
    {R"({"precise": 1e400})", nullptr, "precise: 1e400 is out of range (not a finite double)"},
    {R"({"ratio": -1E+400})", nullptr, "ratio: -1E+400 is out of range (not a finite float)"},
    {R"({"count": 1e400})", nullptr, "count: expected an integer, got a number beyond double range"},
    {R"({"text": 0.5e309})", nullptr, "text: expected a string, got a number beyond double range"},
    {R"({"list": [1, 2e99999999999999999999]})", nullptr,
     "list[1]: expected an integer, got a number beyond double range"},
    {R"({"precise": 1e-400})", [](const Everything& r) { return r.precise == 0; }},
    {R"({"precise": 0.00001e-320})", [](const Everything& r) { return r.precise == 0; }},
    // string: a string; null only into NullableString, where it stays apart from ""
    {R"({"text": "x"})", [](const Everything& r) { return r.text == "x"; }},
    {R"({"text": ""})", [](const Everything& r) { return r.text.empty(); }},
    {R"({"text": "\u00e9\ud83c\udf19"})", [](const Everything& r) { return r.text == "é🌙"; }},
    {R"({"text": null})", nullptr, "text: expected a string, got null"},
    {R"({"text": 5})", nullptr, "text: expected a string, got an integer"},
    {R"({"text": {}})", nullptr, "text: expected a string, got an object"},
    {R"({"note": null})", [](const Everything& r) { return !r.note.has_value(); }},
    {R"({"note": ""})", [](const Everything& r) { return r.note == ""; }},
    {R"({"note": "x"})", [](const Everything& r) { return r.note == "x"; }},
    {R"({"note": 5})", nullptr, "note: expected a string, got an integer"},
    // member records: an object; null only into an optional record
    {R"({"inner": {}})",
     [](const Everything& r) { return r.inner.cooldown == 30 && r.inner.name == "inner"; }},
    {R"({"inner": {"cooldown": 5}})",
     [](const Everything& r) { return r.inner.cooldown == 5 && r.inner.name == "inner"; }},
    {R"({"inner": null})", nullptr, "inner: expected an object, got null"},
    {R"({"inner": []})", nullptr, "inner: expected an object, got an array"},
    {R"({"inner": {"cooldown": "5"}})", nullptr, "inner.cooldown: expected an integer, got a string"},
    {R"({"maybe": null})", [](const Everything& r) { return !r.maybe.has_value(); }},
    {R"({"maybe": {"name": "m"}})",
     [](const Everything& r) { return r.maybe && r.maybe->name == "m" && r.maybe->cooldown == 30; }},
    {R"({"maybe": "x"})", nullptr, "maybe: expected an object, got a string"},
    {R"({"maybe": {"name": null}})", nullptr, "maybe.name: expected a string, got null"},
    // lists: an array of what the element accepts
    {R"({"list": []})", [](const Everything& r) { return r.list.empty(); }},
    {R"({"list": [1, 2, 3]})",
     [](const Everything& r) {
         // Order matters here: the elements must arrive as they stood in the array.
         return r.list == std::vector<int>{1, 2, 3};
     }},
    {R"({"list": [1, "2"]})", nullptr, "list[1]: expected an integer, got a string"},
    {R"({"list": {}})", nullptr, "list: expected an array, got an object"},
    {R"({"list": null})", nullptr, "list: expected an array, got null"},
    {R"({"inners": [{"cooldown": 1}, {}]})",
     [](const Everything& r) {
         // The second element is an empty object, so it keeps Inner's default of 30; defaults
         // apply to list elements just as to single records.
         return r.inners.size() == 2 && r.inners[0].cooldown == 1 && r.inners[1].cooldown == 30;
     }},
    {R"({"inners": [{"cooldown": 1}, {"cooldown": 2.5}]})", nullptr,
     "inners[1].cooldown: expected an integer, got a floating-point number"},
};

TEST(JsonRecord, EachMemberTypeTakesOnlyItsKindsOfValue) {
    for (const auto& c : kTypeTable) {
        SCOPED_TRACE(c.document);
        auto record = Parse<Everything>(c.document);
        // A null check function marks a document that must be refused.
        if (c.accepted) {
            // ASSERT and not EXPECT, because the record is dereferenced next. A failure ends the
            // whole table, not just this row.
            ASSERT_TRUE(record.ok()) << record.error();
            EXPECT_TRUE(c.accepted(*record));
        } else {
            ASSERT_FALSE(record.ok());
            // The whole text is compared, so rewording a message in the reader means updating the
            // table.
            EXPECT_EQ(record.error(), c.error);
        }
    }
}

TEST(JsonRecord, WholeFloatSwitchForIntegersAcceptsOnlyWholeNumbersInRange) {
    // The type table above expects 3.0 to be refused for an integer, which holds only while this
    // constant is false. The rows below pass the switch as an argument, so both settings are
    // tested whatever the constant says.
    EXPECT_FALSE(JsonReader::kIntegerFromWholeFloat) << "update the type table when changing the switch";
    const struct {
        double number;
        bool fromWholeFloat;
        std::optional<std::int64_t> asInt;  // nullopt: refused
    } cases[] = {
        {3.0, false, std::nullopt},
        {3.0, true, 3},
        {-0.0, true, 0},
        {3.5, true, std::nullopt},
        {-7.0, true, -7},
        {2147483647.0, true, 2147483647},
        {2147483648.0, true, std::nullopt},
        {1e30, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + (c.fromWholeFloat ? " with the switch on" : " with it off"));
        // A value that no row expects, so a call that reports success without writing the result
        // is noticed.
        int out = -99;
        std::string error;
        // Whole and in range are both required: with the switch on, 3.0 gives 3, 3.5 fails for its
        // fraction, and 2147483648.0 fails for being one above the largest int.
        const bool ok = JsonReader::ReadInteger(nlohmann::json(c.number), out, "n", error, c.fromWholeFloat);
        EXPECT_EQ(ok, c.asInt.has_value()) << error;
        if (c.asInt) {
            EXPECT_EQ(out, *c.asInt);
        }
    }
    // 2 to the power 63 is one more than the largest signed 64-bit value but fits an unsigned one,
    // so the range check and the conversion must go by the member's own type and not pass through
    // std::int64_t.
    std::uint64_t wide = 0;
    std::string error;
    EXPECT_TRUE(JsonReader::ReadInteger(nlohmann::json(0x1p63), wide, "n", error, true)) << error;
    EXPECT_EQ(wide, 0x8000000000000000u);
}

TEST(JsonRecord, AbsentMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // Keys are case-sensitive: "Count" is unknown here, so its string value does not clash with
    // the integer member count.
    auto record = Parse<Everything>(R"({"unknown": 1, "nested": {"deep": [1, {"x": null}]}, "Count": "x"})");
    ASSERT_TRUE(record.ok()) << record.error();
    EXPECT_EQ(ToJson(*record), ToJson(Everything{}));
    EXPECT_EQ(record->count, 300);
    EXPECT_EQ(record->note, "preset");
    EXPECT_FALSE(record->maybe.has_value());
}

// An overflowing number is an error only where a declared member ends up with it. Here precise is
// first given 1e400 and then 2.5, so the document is accepted with 2.5. The same digits inside a
// string or used as a key are plain text.
TEST(JsonRecord, UnknownMembersAreSkippedWhateverNumberTheyHoldAndTheLastOfARepeatedMemberWins) {
    // Strings holding quotes, colons and numbers, keys that look like numbers and nested overflows must not
    // shift which value is which.
    auto record = Parse<Everything>(R"({"newMember": 1e400, "text": "a\"b: 1e400", "1e400": -1e400,
        "nested": {"k": [1e400, true, null, "x", 123456789012345678901234567890e300]}, "count": 7,
        "precise": 1e400, "precise": 2.5, "flag": false, "flag": true, "list": [3, 4]})");
    ASSERT_TRUE(record.ok()) << record.error();
    EXPECT_EQ(record->text, "a\"b: 1e400");
    EXPECT_EQ(record->count, 7);
    EXPECT_EQ(record->precise, 2.5);
    EXPECT_TRUE(record->flag);
    // The list comes last in the document, so it would pick up a wrong value if the overflows
    // before it had upset the count.
    EXPECT_EQ(record->list, (std::vector<int>{3, 4}));
}

// A number too large for a double must still be well formed: 01e400 and 1e400.5 are refused as
// broken JSON, not as out of range. Valid JSON whose top level is something other than an object
// gets a message of its own, without a member path.
TEST(JsonRecord, RefusesDocumentsThatAreNotJsonObjects) {
    const struct {
        const char* text;
        const char* error;  // start of the message
    } cases[] = {
        {"", "not JSON: "},
        {"{", "not JSON: "},
        {R"({"count": })", "not JSON: "},
        {R"({"count": 1} trailing)", "not JSON: "},
        {R"({"count": 1,})", "not JSON: "},
        {"{ /* comment */ }", "not JSON: "},
        {"{\"text\": \"\xff\"}", "not JSON: "},
        {R"({'count': 1})", "not JSON: "},
        {R"({"count": 01e400})", "not JSON: "},
        {R"({"count": 1e400)", "not JSON: "},
        {R"({"count": 1e400.5})", "not JSON: "},
        {"[1, 2]", "expected an object, got an array"},
        {"42", "expected an object, got an integer"},
        {"null", "expected an object, got null"},
        {R"("text")", "expected an object, got a string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto record = Parse<Everything>(c.text);
        ASSERT_FALSE(record.ok());
        // Searching backwards from position 0 can match only at the start, so 0 means the message
        // begins with the expected text. The parser's own wording after "not JSON: " is left open.
        EXPECT_EQ(record.error().rfind(c.error, 0), 0u) << record.error();
    }
}

struct Ads {
    int interstitialCooldown = 60;
    template <class B>
    void Bind(B& b) {
        b("interstitialCooldown", interstitialCooldown);
    }
};

// A record within a record, so the expected path has two names joined by a dot.
struct Config {
    Ads adsMetaData;
    template <class B>
    void Bind(B& b) {
        b("adsMetaData", adsMetaData);
    }
};

TEST(JsonRecord, FromJsonNamesTheMemberPathOfAMismatch) {
    // FromJson starts from a value that is already parsed, so it has no syntax errors to report,
    // only mismatches.
    auto config =
        FromJson<Config>(nlohmann::json::parse(R"({"adsMetaData": {"interstitialCooldown": "60"}})"));
    ASSERT_FALSE(config.ok());
    EXPECT_EQ(config.error(), "adsMetaData.interstitialCooldown: expected an integer, got a string");
}

// No member is left at its default, so one that got lost while writing or reading would come back
// different from what is set here.
Everything Filled() {
    Everything r;
    r.flag = true;
    r.count = -5;
    r.big = INT64_MIN;
    r.small = 200;
    r.huge = UINT64_MAX;
    r.ratio = 0.1f;
    r.precise = 1.0 / 3.0;
    // Holds a line break, quotes and a character outside ASCII, which have to survive escaping.
    r.text = "line\n\"quoted\" é";
    r.note = std::nullopt;
    r.inner = {7, ""};
    r.maybe = Inner{8, "m"};
    r.list = {3, 1, 2};
    r.inners = {{1, "a"}, {2, "b"}};
    return r;
}

TEST(JsonRecord, ToJsonThenParseGivesTheSameRecord) {
    // The all-default record is included because it has an empty optional and empty lists, which
    // Filled does not.
    for (const Everything& original : {Filled(), Everything{}}) {
        const std::string text = ToJson(original);
        auto back = Parse<Everything>(text);
        ASSERT_TRUE(back.ok()) << back.error() << "\n" << text;
        // Equal text alone would miss a value that the writer always distorts in the same way; the
        // direct comparisons after the loop cover that.
        EXPECT_EQ(ToJson(*back), text);
    }
    auto back = Parse<Everything>(ToJson(Filled())).value();
    // Exact equality is intended for both floating-point members: enough digits must be written to
    // restore the same bits.
    EXPECT_EQ(back.ratio, 0.1f);
    EXPECT_EQ(back.precise, 1.0 / 3.0);
    // This value would not survive a detour through a double, which would round it up to 2 to the
    // power 64.
    EXPECT_EQ(back.huge, UINT64_MAX);
    // Shows that null is really written: if the member were left out, reading would keep the
    // default "preset".
    EXPECT_FALSE(back.note.has_value());
    EXPECT_EQ(back.inners[1].name, "b");
}

// The names are deliberately out of alphabetical order, so output from a container that sorts its
// keys would put alpha before zeta and fail.
struct Ordered {
    int zeta = 1;
    bool alpha = true;
    float mid = 0.1f;
    // Empty by default; it is expected as null in the output, not omitted.
    NullableString none;
    std::vector<Inner> items{Inner{}};
    template <class B>
    void Bind(B& b) {
        b("zeta", zeta);
        b("alpha", alpha);
        b("mid", mid);
        b("none", none);
        b("items", items);
    }
};

TEST(JsonRecord, ToJsonWritesMembersInDeclarationOrder) {
    // The float member has to appear as 0.1. Widened to a double first, it would be written as
    // 0.10000000149011612.
    EXPECT_EQ(ToJson(Ordered{}),
              R"({"zeta":1,"alpha":true,"mid":0.1,"none":null,"items":[{"cooldown":30,"name":"inner"}]})");
    // The second argument is the indentation width. The first 15 characters are enough to cover
    // the opening brace, the line break, the two spaces and the first member.
    EXPECT_EQ(ToJson(Ordered{}, 2).substr(0, 15), "{\n  \"zeta\": 1,\n");
}

TEST(JsonRecord, ToJsonNeverThrowsOnBytesThatAreNotUtf8) {
    Inner inner{1, "bad \xff byte"};
    std::string text;
    EXPECT_NO_THROW(text = ToJson(inner));
    // The single byte ff is replaced by the three bytes of U+FFFD, the Unicode replacement
    // character, and the text around it stays as it was.
    EXPECT_EQ(text, "{\"cooldown\":1,\"name\":\"bad \xef\xbf\xbd byte\"}");
}

enum class Shade { Light, Dark };
// The order of the entries shows in error messages: "expected one of light, dark". The same table
// gives the names for writing.
constexpr EnumName<Shade> kShades[] = {{"light", Shade::Light}, {"dark", Shade::Dark}};
// The parameter has no name because its value is not used; its type selects this overload. The
// span points at a table with static lifetime, so it stays valid after the return.
std::span<const EnumName<Shade>> NamesOf(Shade) {
    return kShades;
}

bool Positive(const int& n) {
    return n > 0;
}

// A file of our own: unknown keys refused, a checked count, an enumeration, a table by number, and a member
// record that asks for every one of its members (and ignores what it does not know).
struct Strict {
    struct Required {
        int a = 0;
        std::string b;
        // Makes a missing key an error but says nothing of unknown ones, so {"a": 1, "b": "x",
        // "extra": 2} is accepted.
        static constexpr RecordOptions kJsonOptions = kRequireEveryMember;
        template <class B>
        void Bind(B& bind) {
            bind("a", a);
            bind("b", b);
        }
    };
    // The default satisfies the rule given in Bind, so a document without count is accepted.
    int count = 1;
    Shade shade = Shade::Light;
    std::optional<Shade> maybe;
    std::vector<Shade> shades;
    // JSON object keys are strings, so a number is read from the key's text and written back as
    // text.
    std::map<int, Shade> byNumber;
    std::optional<Required> required;
    Inner lenient;
    // Holds for this record's own keys only. Unknown keys inside lenient still pass, because Inner
    // sets no options.
    static constexpr RecordOptions kJsonOptions = kRefuseUnknownMembers;
    template <class B>
    void Bind(B& b) {
        // The second part of the rule is the text that follows "expected" in the message. It
        // replaces the usual type and range messages too: 0, "many" and 2147483648 are all
        // reported as "count: expected a count above 0".
        b("count", count, Rule<int>{&Positive, "a count above 0"});
        b("shade", shade);
        b("maybe", maybe);
        b("shades", shades);
        b("byNumber", byNumber);
        b("required", required);
        b("lenient", lenient);
    }
};

TEST(JsonRecord, StrictRecordsRefuseUnknownKeysCheckRulesAndReadNamesFromTheirTable) {
    // A key of byNumber must be an int from its first character to its last: "-7" is read, while
    // "2x" and 99999999999, which is too large, are refused. Names of enumerators must match
    // exactly, so "Dark" is not "dark". With both members of required absent, the one bound first,
    // a, is reported.
    const struct {
        const char* document;
        const char* error;  // empty: accepted
    } cases[] = {
        {R"({"count": 3, "shade": "dark", "maybe": null, "shades": ["dark", "light"]})", ""},
        {R"({"lenient": {"cooldown": 1, "extra": true}, "required": {"a": 1, "b": "x", "extra": 2}})", ""},
        {R"({"byNumber": {"2": "dark", "-7": "light"}})", ""},
        {R"({"colour": 1})", "colour: unknown key"},
        {R"({"count": 2, "Count": 2})", "Count: unknown key"},
        {R"({"count": 0})", "count: expected a count above 0"},
        {R"({"count": "many"})", "count: expected a count above 0"},
        {R"({"count": 2147483648})", "count: expected a count above 0"},
        {R"({"shade": "grey"})", "shade: expected one of light, dark"},
        {R"({"shade": "Dark"})", "shade: expected one of light, dark"},
        {R"({"shade": 1})", "shade: expected one of light, dark, got an integer"},
        {R"({"maybe": "dim"})", "maybe: expected one of light, dark"},
        {R"({"shades": ["dark", null]})", "shades[1]: expected one of light, dark, got null"},
        {R"({"byNumber": {"two": "dark"}})", "byNumber.two: expected an integer as the key"},
        {R"({"byNumber": {"2x": "dark"}})", "byNumber.2x: expected an integer as the key"},
        {R"({"byNumber": {"99999999999": "dark"}})", "byNumber.99999999999: expected an integer as the key"},
        {R"({"byNumber": {"2": "dim"}})", "byNumber.2: expected one of light, dark"},
        {R"({"byNumber": []})", "byNumber: expected an object, got an array"},
        {R"({"required": {"a": 1}})", "required.b: missing"},
        {R"({"required": {}})", "required.a: missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        auto record = Parse<Strict>(c.document);
        // An empty expected message marks a document that must be accepted.
        if (*c.error == '\0') {
            EXPECT_TRUE(record.ok()) << record.error();
        } else {
            ASSERT_FALSE(record.ok());
            EXPECT_EQ(record.error(), c.error);
        }
    }
}

TEST(JsonRecord, EnumerationsAndNumberedTablesAreWrittenWithTheNamesTheyAreReadBy) {
    Strict original;
    original.count = 4;
    original.shade = Shade::Dark;
    original.maybe = Shade::Light;
    original.shades = {Shade::Dark, Shade::Dark, Shade::Light};
    // The map sorts its keys as numbers, so -3 is written before 12, as the expected text below
    // has it.
    original.byNumber = {{-3, Shade::Dark}, {12, Shade::Light}};
    original.required = Strict::Required{7, "seven"};
    const std::string text = ToJson(original);
    EXPECT_NE(text.find(R"("shade":"dark")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("byNumber":{"-3":"dark","12":"light"})"), std::string::npos) << text;
    auto back = Parse<Strict>(text);
    ASSERT_TRUE(back.ok()) << back.error() << "\n" << text;
    EXPECT_EQ(ToJson(*back), text);
    // Compares the map itself, because equal text would not show that the keys came back as the
    // right numbers.
    EXPECT_EQ(back->byNumber, original.byNumber);
    // No entry in the table has the value 5, so the lookup falls back to "?". The cast is well
    // defined, as a scoped enumeration has int as its underlying type.
    EXPECT_EQ(NameOf(static_cast<Shade>(5)), "?");
}

}  // namespace
}  // namespace engine::json
