/*
 * Checks how the remote configuration text is parsed, when it is refused, how it is written back
 * as a local copy, and how its chapter-four record reaches the static SpecialRemoteData. Parse
 * gives either a document whose records may each be missing, or an error message that starts with
 * the path of the offending member. One large document is checked member by member, a table of
 * small ones covers the type rules, and the serialised form is used to compare defaults and round
 * trips. The last tests work on static data that outlives a test, so their fixture resets it on
 * both sides.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/services/AllGameMetaData.h"
#include "game/services/Settings.h"
#include "game/shared/SpecialRemoteData.h"

using game::AllGameMetaData;
using game::SpecialRemoteData;

namespace {

// Every record, every member set away from its default, plus members no record declares.
constexpr const char* kFullDocument = R"({
  "socialMetaData": {"SocialPromotionIsON": true, "YoutubeChannelLink": "https://video.example/c",
                     "DiscordServerLink": "https://chat.example/s", "TwitterProfileLink": null, "extra": 1},
  "moreGamesPromMetaData": {"PromoteMoreGIsON": true, "MoreGJsonFileName": "iOS-MoreGames.json"},
  "internetMonitorMetaData": {"InternetMonitoringSystemIsON": true, "MinimumPlaytimeToStartMonitoring": 90.5},
  "oneGamePromoMetaData": {"PromoOneGameIsON": true, "PromoIconLink": "https://cdn.example/icon.png",
                           "TargetAppStoreLink": "market://details?id=x", "PromoTitleText": "Try Ünïcode 🌙"},
  "ratingManagerMetaData": {"RatingSystemIsON": true, "MinimumCumulatedPlaytime": 1200,
                            "MinimumSessionPlaytime": 300, "iOSAppleAppID": "id123456",
                            "androidRatingRequestMethod": 3, "iOSRatingRequestMethod": 2,
                            "resetCumulatedPlaytimeAfterRequest": true, "forceRateUsBtnAction": true,
                            "rateUsBtnActionType": 2},
  "gleyCrossPromoMetaData": {"gleyCrossPromoIsON": true},
  "gleyAdsMetaData": {"AdsAreON": true, "InitAdsWhenStatePrefIsSaved": true,
                      "DisableAdsEvenWithStatePrefSaved": true, "BannerStateIsON": true, "BannerProvider": 1,
                      "LevelPlayBannerPos": 0, "AdbomBannerPos": 2, "useBomBannerI7": true,
                      "alienBomBannerWareArm": "5s7QUQ1+1qIWOt050WrPiw==", "InterstitialCoolDown": 45.25,
                      "intelCoreI9": true, "alienWareArm": "app-key"},
  "appOpenAdsMetaData": {"ActivateAppOpenAds": true, "AppOpenInMainMenuFreq": 3, "AppOpenAdsOrientation": 1,
                         "intelCoreI10": true, "alienWareOpenArm": "gbxxavtiKPM2oj0zIuX4UA==",
                         "showGdprOptions": true},
  "gameHasSpecialRemoteMetaData": false,
  "specialGameMetaData": {"activateAutoAdsMode": true, "chapterFourIsReleased": true,
                          "chapterFourImageUrl": "https://cdn.example/tv.png",
                          "chapterFourAppStoreLink": "https://store.example/ch4",
                          "chapterFourInteractionTxt": "Get Chapter 4"},
  "aMemberOfANewerDocument": {"anything": [1, 2, 3]}
})";

}  // namespace

TEST(RemoteConfiguration, DocumentWithEveryRecordParsesToItsExactValues) {
    auto parsed = AllGameMetaData::Parse(kFullDocument);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    // Refers into the parse result, so parsed has to stay alive for as long as d and the
    // references taken from it below.
    const AllGameMetaData& d = *parsed;
    // An assertion and not an expectation, because the lines below dereference every one of these
    // records and that is undefined for a missing one.
    ASSERT_TRUE(d.socialMetaData && d.moreGamesPromMetaData && d.internetMonitorMetaData &&
                d.oneGamePromoMetaData && d.ratingManagerMetaData && d.gleyCrossPromoMetaData &&
                d.gleyAdsMetaData && d.appOpenAdsMetaData && d.specialGameMetaData);

    EXPECT_TRUE(d.socialMetaData->SocialPromotionIsON);
    // The member may be absent, and an absent value compares unequal to any text. The comparison
    // therefore fails properly without a separate presence check.
    EXPECT_EQ(d.socialMetaData->YoutubeChannelLink, "https://video.example/c");
    EXPECT_EQ(d.socialMetaData->DiscordServerLink, "https://chat.example/s");
    // The document gives null here, which arrives as no value and not as an empty text.
    EXPECT_FALSE(d.socialMetaData->TwitterProfileLink.has_value());

    EXPECT_TRUE(d.moreGamesPromMetaData->PromoteMoreGIsON);
    EXPECT_EQ(d.moreGamesPromMetaData->MoreGJsonFileName, "iOS-MoreGames.json");

    EXPECT_TRUE(d.internetMonitorMetaData->InternetMonitoringSystemIsON);
    // 90.5 has an exact float form, as has 45.25 further down, so plain equality needs no
    // tolerance.
    EXPECT_EQ(d.internetMonitorMetaData->MinimumPlaytimeToStartMonitoring, 90.5f);

    EXPECT_TRUE(d.oneGamePromoMetaData->PromoOneGameIsON);
    EXPECT_EQ(d.oneGamePromoMetaData->PromoIconLink, "https://cdn.example/icon.png");
    EXPECT_EQ(d.oneGamePromoMetaData->TargetAppStoreLink, "market://details?id=x");
    // Characters outside ASCII must come through the parser unchanged.
    EXPECT_EQ(d.oneGamePromoMetaData->PromoTitleText, "Try Ünïcode 🌙");

    const auto& r = *d.ratingManagerMetaData;
    EXPECT_TRUE(r.RatingSystemIsON);
    EXPECT_EQ(r.MinimumCumulatedPlaytime, 1200);
    // Differs from the cumulated minimum above, so two swapped members would be noticed.
    EXPECT_EQ(r.MinimumSessionPlaytime, 300);
    EXPECT_EQ(r.iOSAppleAppID, "id123456");
    EXPECT_EQ(r.androidRatingRequestMethod, 3);
    EXPECT_EQ(r.iOSRatingRequestMethod, 2);
    EXPECT_TRUE(r.resetCumulatedPlaytimeAfterRequest);
    EXPECT_TRUE(r.forceRateUsBtnAction);
    EXPECT_EQ(r.rateUsBtnActionType, 2);

    EXPECT_TRUE(d.gleyCrossPromoMetaData->gleyCrossPromoIsON);

    const auto& a = *d.gleyAdsMetaData;
    EXPECT_TRUE(a.AdsAreON && a.InitAdsWhenStatePrefIsSaved && a.DisableAdsEvenWithStatePrefSaved &&
                a.BannerStateIsON && a.useBomBannerI7 && a.intelCoreI9);
    EXPECT_EQ(a.BannerProvider, 1);
    // Zero is a real reading here: this member's default is 1, so a parser that skipped it would
    // fail.
    EXPECT_EQ(a.LevelPlayBannerPos, 0);
    EXPECT_EQ(a.AdbomBannerPos, 2);
    // The text has to come out of parsing exactly as it stands in the document.
    EXPECT_EQ(a.alienBomBannerWareArm, "5s7QUQ1+1qIWOt050WrPiw==");
    EXPECT_EQ(a.InterstitialCoolDown, 45.25f);
    EXPECT_EQ(a.alienWareArm, "app-key");

    const auto& o = *d.appOpenAdsMetaData;
    EXPECT_TRUE(o.ActivateAppOpenAds && o.intelCoreI10 && o.showGdprOptions);
    // The default is 1, so 3 can only have come from the document.
    EXPECT_EQ(o.AppOpenInMainMenuFreq, 3);
    EXPECT_EQ(o.AppOpenAdsOrientation, 1);
    EXPECT_EQ(o.alienWareOpenArm, "gbxxavtiKPM2oj0zIuX4UA==");

    // The flag and the special record are read independently: with the flag false, the record that
    // follows it is still parsed and filled.
    EXPECT_FALSE(d.gameHasSpecialRemoteMetaData);
    const auto& s = *d.specialGameMetaData;
    EXPECT_TRUE(s.activateAutoAdsMode && s.chapterFourIsReleased);
    EXPECT_EQ(s.chapterFourImageUrl, "https://cdn.example/tv.png");
    EXPECT_EQ(s.chapterFourAppStoreLink, "https://store.example/ch4");
    EXPECT_EQ(s.chapterFourInteractionTxt, "Get Chapter 4");
}

namespace {

// One row of the table below. A row is either accepted, with a predicate that inspects the parsed
// document, or refused, with the expected start of the message. The predicates are lambdas without
// captures, which is why a plain function pointer can hold them.
struct DocumentCase {
    const char* what;
    const char* document;
    bool (*accepted)(const AllGameMetaData&);  // nullptr: the document is refused
    const char* error = "";                    // refused: the message starts with this
};

// The rows pin down the type rules. Null is accepted for a record or a string, but not for a bool,
// an int or a float. A float member takes a whole number such as 30, while an int member refuses
// 2.0 although its value is whole. 2147483648 is refused because it is one above the largest
// 32-bit int. The number 1e400 does no harm in an unknown member, yet is refused in a float
// member. A member given twice keeps its last value.
const DocumentCase kDocuments[] = {
    {"empty object: every record null, the special flag true", "{}",
     [](const AllGameMetaData& d) {
         // The flag defaults to true while the special record defaults to missing, so an empty
         // document claims a record that it does not have. Code that relies on the flag must still
         // look at the record itself.
         return !d.socialMetaData && !d.moreGamesPromMetaData && !d.internetMonitorMetaData &&
                !d.oneGamePromoMetaData && !d.ratingManagerMetaData && !d.gleyCrossPromoMetaData &&
                !d.gleyAdsMetaData && !d.appOpenAdsMetaData && d.gameHasSpecialRemoteMetaData &&
                !d.specialGameMetaData;
     }},
    {"one absent record is null, the others are there",
     R"({"socialMetaData": {}, "moreGamesPromMetaData": {}, "internetMonitorMetaData": {},
         "oneGamePromoMetaData": {}, "ratingManagerMetaData": {}, "gleyCrossPromoMetaData": {},
         "appOpenAdsMetaData": {}, "specialGameMetaData": {}})",
     [](const AllGameMetaData& d) {
         // Only the one record left out may be missing; leaving it out must not disturb those that
         // come before or after it in the type.
         return !d.gleyAdsMetaData && d.socialMetaData && d.appOpenAdsMetaData && d.specialGameMetaData;
     }},
    {"a record given as null is null", R"({"ratingManagerMetaData": null})",
     [](const AllGameMetaData& d) { return !d.ratingManagerMetaData; }},
    {"special flag off without the special record", R"({"gameHasSpecialRemoteMetaData": false})",
     [](const AllGameMetaData& d) { return !d.gameHasSpecialRemoteMetaData && !d.specialGameMetaData; }},
    {"null for a string is null, kept apart from empty",
     R"({"moreGamesPromMetaData": {"MoreGJsonFileName": null},
         "oneGamePromoMetaData": {"PromoTitleText": ""}})",
     [](const AllGameMetaData& d) {
         // Both records are present in this row, so dereferencing them is valid. The second half
         // would be false for a missing title, which is how the two cases are told apart.
         return !d.moreGamesPromMetaData->MoreGJsonFileName && d.oneGamePromoMetaData->PromoTitleText == "";
     }},
    {"null for the special prompt text is null, not the default",
     R"({"specialGameMetaData": {"chapterFourInteractionTxt": null}})",
     [](const AllGameMetaData& d) { return !d.specialGameMetaData->chapterFourInteractionTxt; }},
    {"unknown members are ignored at every level",
     R"({"newRecord": {"x": 1}, "gleyCrossPromoMetaData": {"gleyCrossPromoIsON": true, "gleyNew": "y"},
         "SocialMetaData": 5})",
     [](const AllGameMetaData& d) {
         // The name that starts with a capital S is an unknown member, because names are matched
         // by case. Had it matched, its value 5 would have been refused as a record, so the
         // successful parse is part of the proof.
         return d.gleyCrossPromoMetaData->gleyCrossPromoIsON && !d.socialMetaData;
     }},
    {"a number beyond double range in unknown members, a repeated member's last value",
     R"({"newMember": 1e400, "gleyCrossPromoMetaData": {"gleyNew": [-1e400], "gleyCrossPromoIsON": false,
         "gleyCrossPromoIsON": true}})",
     [](const AllGameMetaData& d) { return d.gleyCrossPromoMetaData->gleyCrossPromoIsON; }},
    {"a whole number for a float member", R"({"gleyAdsMetaData": {"InterstitialCoolDown": 30}})",
     [](const AllGameMetaData& d) { return d.gleyAdsMetaData->InterstitialCoolDown == 30.0f; }},

    // Each kind of member refuses the other kinds, naming the member.
    {"int for a bool", R"({"gleyAdsMetaData": {"AdsAreON": 1}})", nullptr,
     "gleyAdsMetaData.AdsAreON: expected true or false, got an integer"},
    {"string for a bool", R"({"gameHasSpecialRemoteMetaData": "true"})", nullptr,
     "gameHasSpecialRemoteMetaData: expected true or false, got a string"},
    {"null for a bool", R"({"gleyCrossPromoMetaData": {"gleyCrossPromoIsON": null}})", nullptr,
     "gleyCrossPromoMetaData.gleyCrossPromoIsON: expected true or false, got null"},
    {"string for an int", R"({"ratingManagerMetaData": {"MinimumSessionPlaytime": "300"}})", nullptr,
     "ratingManagerMetaData.MinimumSessionPlaytime: expected an integer, got a string"},
    {"whole float for an int", R"({"appOpenAdsMetaData": {"AppOpenInMainMenuFreq": 2.0}})", nullptr,
     "appOpenAdsMetaData.AppOpenInMainMenuFreq: expected an integer, got a floating-point number"},
    {"fraction for an int", R"({"gleyAdsMetaData": {"BannerProvider": 0.5}})", nullptr,
     "gleyAdsMetaData.BannerProvider: expected an integer, got a floating-point number"},
    {"int out of range", R"({"ratingManagerMetaData": {"MinimumCumulatedPlaytime": 2147483648}})", nullptr,
     "ratingManagerMetaData.MinimumCumulatedPlaytime: 2147483648 is out of range"},
    {"null for an int", R"({"gleyAdsMetaData": {"LevelPlayBannerPos": null}})", nullptr,
     "gleyAdsMetaData.LevelPlayBannerPos: expected an integer, got null"},
    {"string for a float", R"({"internetMonitorMetaData": {"MinimumPlaytimeToStartMonitoring": "90"}})",
     nullptr, "internetMonitorMetaData.MinimumPlaytimeToStartMonitoring: expected a number, got a string"},
    {"beyond double range for a float", R"({"gleyAdsMetaData": {"InterstitialCoolDown": 1e400}})", nullptr,
     "gleyAdsMetaData.InterstitialCoolDown: 1e400 is out of range (not a finite float)"},
    {"bool for a float", R"({"gleyAdsMetaData": {"InterstitialCoolDown": true}})", nullptr,
     "gleyAdsMetaData.InterstitialCoolDown: expected a number, got a boolean"},
    {"number for a string", R"({"socialMetaData": {"YoutubeChannelLink": 7}})", nullptr,
     "socialMetaData.YoutubeChannelLink: expected a string, got an integer"},
    {"object for a string", R"({"specialGameMetaData": {"chapterFourImageUrl": {}}})", nullptr,
     "specialGameMetaData.chapterFourImageUrl: expected a string, got an object"},
    {"array for a record", R"({"socialMetaData": []})", nullptr,
     "socialMetaData: expected an object, got an array"},
    {"string for a record", R"({"specialGameMetaData": "on"})", nullptr,
     "specialGameMetaData: expected an object, got a string"},

    // Not an object, not JSON.
    {"array document", "[]", nullptr, "expected an object, got an array"},
    {"null document", "null", nullptr, "expected an object, got null"},
    {"number document", "42", nullptr, "expected an object, got an integer"},
    {"empty text", "", nullptr, "not JSON"},
    {"truncated", R"({"socialMetaData": {)", nullptr, "not JSON"},
    {"an HTML error page", "<html>502 Bad Gateway</html>", nullptr, "not JSON"},
};

}  // namespace

TEST(RemoteConfiguration, DocumentsAreAcceptedOrRefusedByTheTypeRules) {
    for (const auto& c : kDocuments) {
        // Adds the row's description to every failure message, as all rows share the same few
        // checks.
        SCOPED_TRACE(c.what);
        auto parsed = AllGameMetaData::Parse(c.document);
        if (c.accepted) {
            // An assertion ends the whole test, so after a row with the wrong outcome the later
            // rows do not run. Going on would read a result that is not there.
            ASSERT_TRUE(parsed.ok()) << parsed.error();
            EXPECT_TRUE(c.accepted(*parsed));
        } else {
            ASSERT_FALSE(parsed.ok());
            // Searching backwards from position 0 can match only at the very start, so this is a
            // starts-with test. The message may go on after the expected part, as it can after
            // "not JSON", without breaking the row.
            EXPECT_EQ(parsed.error().rfind(c.error, 0), 0u) << parsed.error();
        }
    }
}

TEST(RemoteConfiguration, EveryRecordGivenAsAnEmptyObjectHoldsItsDefaults) {
    // The chapter-four links default to the settings' placeholder address.
    ASSERT_TRUE(game::Settings::Load(game::Settings::DefaultFile(NORVASK_SOURCE_DIR)).ok());
    // A copy, so it does not depend on the settings object, which is replaced at the end of the
    // test.
    const std::string placeholder = game::Settings::Current().chapterFourPlaceholderLink();
    // Makes sure that the settings file really supplied an address, so the comparison of the two
    // links has something to show.
    ASSERT_FALSE(placeholder.empty());
    // Built around the address that was just loaded and not around a fixed one, so a change of
    // address in the settings file does not break the test. The pieces are joined without spaces
    // because the dumped form has none.
    const std::string specialDefaults = R"({"activateAutoAdsMode":false,"chapterFourIsReleased":false,)"
                                        R"("chapterFourImageUrl":")" +
                                        placeholder +
                                        R"(",)"
                                        R"("chapterFourAppStoreLink":")" +
                                        placeholder +
                                        R"(",)"
                                        R"("chapterFourInteractionTxt":"Play Chapter 4"})";
    // The serialised form shows every member's name, order and default at once.
    const struct {
        const char* record;
        // A string and not a literal pointer, since the row for the special record is put together
        // at run time.
        std::string defaults;
    } cases[] = {
        {"socialMetaData",
         R"({"SocialPromotionIsON":false,"YoutubeChannelLink":null,"DiscordServerLink":null,)"
         R"("TwitterProfileLink":null})"},
        {"moreGamesPromMetaData", R"({"PromoteMoreGIsON":false,"MoreGJsonFileName":null})"},
        {"internetMonitorMetaData",
         R"({"InternetMonitoringSystemIsON":false,"MinimumPlaytimeToStartMonitoring":0.0})"},
        {"oneGamePromoMetaData",
         R"({"PromoOneGameIsON":false,"PromoIconLink":null,"TargetAppStoreLink":null,"PromoTitleText":null})"},
        {"ratingManagerMetaData",
         R"({"RatingSystemIsON":false,"MinimumCumulatedPlaytime":0,"MinimumSessionPlaytime":0,)"
         R"("iOSAppleAppID":null,"androidRatingRequestMethod":0,"iOSRatingRequestMethod":0,)"
         R"("resetCumulatedPlaytimeAfterRequest":false,"forceRateUsBtnAction":false,"rateUsBtnActionType":0})"},
        {"gleyCrossPromoMetaData", R"({"gleyCrossPromoIsON":false})"},
        {"gleyAdsMetaData",
         R"({"AdsAreON":false,"InitAdsWhenStatePrefIsSaved":false,"DisableAdsEvenWithStatePrefSaved":false,)"
         R"("BannerStateIsON":false,"BannerProvider":0,"LevelPlayBannerPos":1,"AdbomBannerPos":0,)"
         R"("useBomBannerI7":false,"alienBomBannerWareArm":null,"InterstitialCoolDown":0.0,)"
         R"("intelCoreI9":false,"alienWareArm":null})"},
        {"appOpenAdsMetaData",
         R"({"ActivateAppOpenAds":false,"AppOpenInMainMenuFreq":1,"AppOpenAdsOrientation":0,)"
         R"("intelCoreI10":false,"alienWareOpenArm":null,"showGdprOptions":false})"},
        {"specialGameMetaData", specialDefaults},
    };
    // Every row follows the same path. For gleyCrossPromoMetaData the text parsed is
    // {"gleyCrossPromoMetaData": {}}, and the record taken back out must read
    // {"gleyCrossPromoIsON":false}. Not every number defaults to zero: LevelPlayBannerPos and
    // AppOpenInMainMenuFreq start at 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        // The empty object is what makes the record exist. If the name were left out, the record
        // would be null and there would be no defaults to look at.
        auto parsed = AllGameMetaData::Parse("{\"" + std::string(c.record) + "\": {}}");
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        // The document is serialised as a whole, and the one record is then picked out by its
        // name.
        const auto whole = engine::json::ToJsonValue(*parsed);
        // Text is compared with text, so renaming, reordering, adding or removing a member fails
        // here just as a changed default does.
        EXPECT_EQ(engine::json::Dump(whole.at(c.record)), c.defaults);
    }
    // Takes the loaded settings away again, because the current settings are shared with the tests
    // that run after this one.
    game::Settings::SetCurrent({});
}

TEST(RemoteConfiguration, LocalCopyIsIndentedInDocumentOrderAndReadsBackTheSame) {
    auto empty = AllGameMetaData::Parse("{}");
    ASSERT_TRUE(empty.ok());
    // Missing records are written out as null and not left out. Since null reads back as a missing
    // record, the copy means the same as the original. The order is that of the type, whatever
    // order the incoming text had.
    EXPECT_EQ(empty->ToJson(),
              "{\n"
              "    \"socialMetaData\": null,\n"
              "    \"moreGamesPromMetaData\": null,\n"
              "    \"internetMonitorMetaData\": null,\n"
              "    \"oneGamePromoMetaData\": null,\n"
              "    \"ratingManagerMetaData\": null,\n"
              "    \"gleyCrossPromoMetaData\": null,\n"
              "    \"gleyAdsMetaData\": null,\n"
              "    \"appOpenAdsMetaData\": null,\n"
              "    \"gameHasSpecialRemoteMetaData\": true,\n"
              "    \"specialGameMetaData\": null\n"
              "}");

    auto full = AllGameMetaData::Parse(kFullDocument);
    ASSERT_TRUE(full.ok());
    const std::string copy = full->ToJson();
    // The parsed form has no place for members it does not know, so they are lost in the copy. The
    // local copy is therefore not a byte-for-byte image of what was received.
    EXPECT_EQ(copy.find("aMemberOfANewerDocument"), std::string::npos);
    // The number must appear in its short form, without extra digits from the conversion between
    // float and text.
    EXPECT_NE(copy.find("\"InterstitialCoolDown\": 45.25"), std::string::npos) << copy;
    auto again = AllGameMetaData::Parse(copy);
    ASSERT_TRUE(again.ok()) << again.error();
    // Comparing the written texts covers every member at once. A value that was changed or dropped
    // on the way through would show as a difference between the two.
    EXPECT_EQ(again->ToJson(), copy);
}

namespace {
// The values under test are static and shared by the whole program. They are reset before each
// test, so that leftovers from others do not count, and after it, so that nothing is left behind.
class SpecialRemoteDataStore : public ::testing::Test {
protected:
    SpecialRemoteDataStore() { SpecialRemoteData::ResetToStart(); }
    ~SpecialRemoteDataStore() override { SpecialRemoteData::ResetToStart(); }
};
}  // namespace

TEST_F(SpecialRemoteDataStore, StartsWaitingWithTheDownloadPrompt) {
    // This flag is what separates "nothing has come yet" from a record whose values happen to
    // equal the starting ones.
    EXPECT_FALSE(SpecialRemoteData::dataReceived);
    EXPECT_FALSE(SpecialRemoteData::activateAutoAdsMode);
    EXPECT_FALSE(SpecialRemoteData::chapterFourIsReleased);
    EXPECT_FALSE(SpecialRemoteData::chapterFourImageUrl.has_value());
    EXPECT_FALSE(SpecialRemoteData::chapterFourAppStoreLink.has_value());
    // The starting prompt differs from the "Play Chapter 4" that a parsed record brings by
    // default, so the text shows which of the two is in force.
    EXPECT_EQ(SpecialRemoteData::chapterFourInteractionTxt, "Download Chapter 4");
}

TEST_F(SpecialRemoteDataStore, FailureLeavesItWaitingAndAReceivedRecordIsCopiedWhole) {
    // A failure does not count as an answer: the flag stays false and the starting prompt stays in
    // place, so code that watches the flag sees the same state as before the call.
    SpecialRemoteData::OnSpecialRemoteDataFail();
    EXPECT_FALSE(SpecialRemoteData::dataReceived);
    EXPECT_EQ(SpecialRemoteData::chapterFourInteractionTxt, "Download Chapter 4");

    // The store link is passed as missing on purpose, to see whether the gap survives the copying.
    SpecialRemoteData::SetSpecialRemoteData(true, true, "https://cdn.example/tv.png", std::nullopt, "Get it");
    EXPECT_TRUE(SpecialRemoteData::dataReceived);
    EXPECT_TRUE(SpecialRemoteData::activateAutoAdsMode);
    EXPECT_TRUE(SpecialRemoteData::chapterFourIsReleased);
    EXPECT_EQ(SpecialRemoteData::chapterFourImageUrl, "https://cdn.example/tv.png");
    // The missing link stays missing. The store fills in no placeholder of its own; that default
    // belongs to the parsed record.
    EXPECT_FALSE(SpecialRemoteData::chapterFourAppStoreLink.has_value());
    EXPECT_EQ(SpecialRemoteData::chapterFourInteractionTxt, "Get it");
}

TEST_F(SpecialRemoteDataStore, ReceivedRecordWithoutPromptTextBringsPlayChapterFour) {
    // Only one member is given, so everything else that is handed on below comes from the record's
    // defaults.
    auto parsed = AllGameMetaData::Parse(R"({"specialGameMetaData": {"chapterFourIsReleased": true}})");
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    const auto& s = *parsed->specialGameMetaData;
    // The members are passed one by one in the order of the parameters. The first two are both
    // bools and the last three are all optional texts, so the compiler would not notice a swap.
    SpecialRemoteData::SetSpecialRemoteData(s.activateAutoAdsMode, s.chapterFourIsReleased,
                                            s.chapterFourImageUrl, s.chapterFourAppStoreLink,
                                            s.chapterFourInteractionTxt);
    EXPECT_TRUE(SpecialRemoteData::dataReceived);
    // The record's own default has replaced the starting "Download Chapter 4", although the
    // document never mentioned a prompt.
    EXPECT_EQ(SpecialRemoteData::chapterFourInteractionTxt, "Play Chapter 4");
    // Compared with the function that supplies the placeholder and not with a fixed address, since
    // this test loads no settings of its own.
    EXPECT_EQ(SpecialRemoteData::chapterFourImageUrl, game::SpecialGameMetaDataRemoteData::PlaceholderLink());
}
