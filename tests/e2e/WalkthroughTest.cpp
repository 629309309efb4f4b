#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/PlayCommand.h"
#include "app/PlayLine.h"
#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/shared/SpecialRemoteData.h"
#include "scenes/GameScenes.h"
#include "tests/support/EngineFixture.h"

namespace {

std::string SourcePath(const std::string& relative) {
    return std::string(NORVASK_SOURCE_DIR) + "/" + relative;
}

std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(SourcePath(relative));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tutorial's scene loaded as the game loads it, driven by the console's driver with the game's hooks.
class TutorialWalkthrough : public testing_support::EngineTest {
protected:
    TutorialWalkthrough() {
        engine::PlayerPrefs::Reopen();
        app::RegisterScenes(engine());
    }
    ~TutorialWalkthrough() override { engine::PlayerPrefs::Close(); }

    std::ostringstream out;
};

// The options a walkthrough names on its first line ("# play: --scene 3"), with the script itself, read as
// `norvask play` reads them.
app::PlayOptions OptionsOf(const std::string& relative) {
    auto options = app::ReadPlayLine(SourcePath(relative));
    EXPECT_TRUE(options.ok()) << options.error();
    return options.ok() ? options.value() : app::PlayOptions{};
}

// The first of `lines` that `played` does not print in its place (each after the one before), or "".
std::string FirstMissing(const std::string& played, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (const std::string& line : lines) {
        at = played.find(line, at);
        if (at == std::string::npos) return line;
    }
    return "";
}

// A walkthrough played alone, as its first line says; what it printed.
std::string PlayAlone(const app::PlayOptions& options) {
    std::istringstream in;
    std::ostringstream out;
    EXPECT_EQ(app::RunPlay(options, in, out), 0) << options.script << "\n" << out.str();
    return out.str();
}

struct PlayedWalkthrough {
    const char* script;
    int startScene;
    const char* lastLoad;  // the console's line for the scene loaded last
};

}  // namespace

TEST(ChapterWalkthroughs, PlayFromTheFirstLineTheyNameToTheirLastLoad) {
    const PlayedWalkthrough kCases[] = {
        {"walkthroughs/chapter-one.txt", 3, "[scene] loaded 4 Level_2"},
        {"walkthroughs/chapter-one-caught.txt", 3, "[scene] loaded 3 Level_1"},
        {"walkthroughs/chapter-two.txt", 4, "[scene] loaded 5 Level_3"},
        {"walkthroughs/chapter-three.txt", 5, "[scene] loaded 1 MainMenu"},
    };
    for (const PlayedWalkthrough& c : kCases) {
        const app::PlayOptions options = OptionsOf(c.script);
        EXPECT_EQ(options.scene, c.startScene) << c.script << " names its start scene on its first line";
        const std::string played = PlayAlone(options);
        EXPECT_NE(played.rfind(c.lastLoad), std::string::npos) << c.script;
        EXPECT_EQ(played.find("[error]"), std::string::npos) << c.script << " plays without a logged error";
    }
}

// A phone runs nothing of an application it has sent to the background: chapter one's first call, left for a
// minute in the middle of its message, goes on from where it was once the player is back, and nothing the
// player does while away (a press, a click, a turn) reaches the game.
TEST(LeavingTheApp, StopsTheChapterUntilThePlayerIsBack) {
    app::PlayOptions options;
    options.scene = scenes::kChapterOneScene.buildIndex;
    std::istringstream in(
        "wait 5.1\ngoto HousePhone\npress Jump\nexpect active PhoneMessage_1\n"
        "pause\nwait 60\nexpect active PhoneMessage_1\npress Pause\nclick ResumeButton\nturn 30\n"
        "resume\nexpect inactive PausePanel\nwait 10.9\nexpect active PhoneMessage_1\n"
        "wait 0.2\nexpect inactive PhoneMessage_1\n");
    std::ostringstream out;
    EXPECT_EQ(app::RunPlay(options, in, out), 0) << out.str();
    const std::string played = out.str();
    std::size_t at = 0;
    for (const char* line : {"[app] paused", "[input] press Pause ignored: the application is paused",
                             "[input] click ResumeButton ignored: the application is paused",
                             "[input] axis Mouse X held, but the application is paused", "[app] resumed"}) {
        at = played.find(line, at);
        ASSERT_NE(at, std::string::npos) << "prints " << line << " in its place\n" << played;
    }
    EXPECT_EQ(played.find("[fail]"), std::string::npos) << played;
    EXPECT_EQ(played.find("[error]"), std::string::npos) << played;
}

TEST_F(TutorialWalkthrough, PlaysFromTheTutorialsStartToChapterOne) {
    const std::string script = ReadSourceFile("walkthroughs/tutorial.txt");
    ASSERT_FALSE(script.empty());
    app::ScriptDriver driver(engine(), out, app::MakeConsoleHooks());
    ASSERT_TRUE(engine().LoadSceneNow(scenes::kTutorialScene.buildIndex).ok());
    auto played = driver.RunScript(script);
    ASSERT_TRUE(played.ok()) << played.error() << "\n" << out.str();
    EXPECT_EQ(engine().activeScene().buildIndex(), scenes::kChapterOneScene.buildIndex);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Last_LevelPROG"), 3);
    EXPECT_FALSE(LoggedError("")) << "the tutorial plays without a logged error\n" << out.str();
}

// `make run` plays the whole game from the first scene: the tutorial's and the three chapters' own lines
// after the consent step and the main menu, back to the main menu.
TEST(GameWalkthrough, PlaysFromTheFirstSceneThroughChapterThreeBackToTheMenu) {
    const std::string game = ReadSourceFile("walkthroughs/game.txt");
    const std::string tutorial = ReadSourceFile("walkthroughs/tutorial.txt");
    const std::string chapterOne = ReadSourceFile("walkthroughs/chapter-one.txt");
    const std::string chapterTwo = ReadSourceFile("walkthroughs/chapter-two.txt");
    const std::string chapterThree = ReadSourceFile("walkthroughs/chapter-three.txt");
    ASSERT_FALSE(tutorial.empty());
    ASSERT_FALSE(chapterThree.empty());
    ASSERT_FALSE(chapterOne.empty());
    ASSERT_FALSE(chapterTwo.empty());
    EXPECT_NE(game.find(tutorial), std::string::npos) << "game.txt holds the tutorial's walkthrough as it is";
    EXPECT_NE(game.find(chapterOne), std::string::npos)
        << "game.txt holds chapter one's walkthrough as it is";
    EXPECT_NE(game.find(chapterTwo), std::string::npos)
        << "game.txt holds chapter two's walkthrough as it is";
    EXPECT_NE(game.find(chapterThree), std::string::npos)
        << "game.txt holds chapter three's walkthrough as it is";
    std::istringstream in;
    std::ostringstream out;
    EXPECT_EQ(app::RunPlay(OptionsOf("walkthroughs/game.txt"), in, out), 0) << out.str();
    EXPECT_NE(out.str().find("[scene] loaded 3 Level_1"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("[scene] loaded 4 Level_2"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("[scene] loaded 5 Level_3"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("[scene] loaded 1 MainMenu", out.str().find("[scene] loaded 5 Level_3")),
              std::string::npos)
        << "chapter three ends in the main menu\n"
        << out.str();
}

// Played against the loopback remote server, as their first lines say; each names what its run must print.
TEST(RemoteWalkthroughs, PlayAgainstTheLoopbackServer) {
    struct Case {
        const char* script;
        std::vector<std::string> inOrder;  // lines printed, in this order
        const char* once;                  // a line printed exactly once
    };
    const Case kCases[] = {
        {"walkthroughs/remote-success.txt",
         {"[remote] local copy written to norvask3metacache.json",
          "[remote] called AdbomAdsManager.SetSpecialAdbomRemoteData",
          "[remote] called AdbomAdsManager.AfterMetadataGrabbing",
          "[remote] called SocialMediaManager.AfterMetadataGrabbing",
          "[remote] called MoreGManager.AfterMetadataGrabbing",
          "[remote] called ServersSynchronizationManager.AfterMetadataGrabbing",
          "[remote] called OneGamePromoManager.AfterMetadataGrabbing",
          "[remote] called NewRatingManager.AfterMetadataGrabbing",
          "[remote] called CrossPromoManager.AfterMetadataGrabbing",
          "[remote] called AdsStateManager.AfterMetadataGrabbing",
          "[remote] called SpecialRemoteData.SetSpecialRemoteData", "[remote] applied"},
         "[remote] request sent"},
        {"walkthroughs/remote-failing.txt",
         {"ProtocolError", "not JSON", "ConnectionError", "[remote] failed for good",
          "[remote] called AdbomAdsManager.OnMetaDataGrabFail",
          "[remote] called AdsStateManager.OnMetaDataGrabFail",
          "[remote] called SocialMediaManager.OnMetaDataGrabFail",
          "[remote] called MoreGManager.OnMetaDataGrabFail", "[monitor] on, threshold 70 s",
          "[remote] called ServersSynchronizationManager.OnMetaDataGrabFail",
          "[remote] called OneGamePromoManager.OnMetaDataGrabFail",
          "[remote] called NewRatingManager.OnMetaDataGrabFail",
          "[remote] called CrossPromoManager.OnMetaDataGrabFail"},
         "[remote] failed for good"},
        {"walkthroughs/promotion.txt",
         {"[picture OneGamePromIcon 8x8]", "[picture moregames-one.png 8x8]",
          "[picture moregames-two.png 8x8]", "[link] market://details?id=com.example.gameone",
          "[link] market://details?id=com.example.othergame", "[scene] loaded 2 Tuto_Scene",
          "[picture NextChapterSpecPromo 8x8]", "[link] market://details?id=com.example.norvask4"},
         "[remote] request sent"},
        {"walkthroughs/offline.txt",
         {"[remote] offline check 7,", "[remote] still offline: the internet monitor is told",
          "[monitor] on, threshold 50 s", "[event] Internet_Monitor = Pop_Up_Shown",
          "[event] Internet_Monitor = Player_Activated_Internet", "[remote] request sent",
          "[remote] applied"},
         "[remote] still offline: the internet monitor is told"},
        {"walkthroughs/rating.txt",
         {"[remote] called NewRatingManager.AfterMetadataGrabbing", "[scene] loaded 3 Level_1",
          "[link] market://details?id=com.norvask.horror3", "[scene] loaded 4 Level_2"},
         "[link] market://details?id=com.norvask.horror3"},
        {"walkthroughs/social-links.txt",
         {"[remote] called SocialMediaManager.AfterMetadataGrabbing",
          "[link] https://example.invalid/norvask3/video-channel",
          "[link] https://example.invalid/norvask3/chat-server",
          "[link] https://example.invalid/norvask3/profile", "[scene] loaded 2 Tuto_Scene",
          "[link] https://example.invalid/norvask3/video-channel",
          "[link] https://example.invalid/norvask3/chat-server",
          "[link] https://example.invalid/norvask3/profile"},
         "[remote] request sent"},
        {"walkthroughs/game-services.txt",
         {"[event] GameServicesLogin = Success"},
         "[event] GameServicesLogin"},
        {"walkthroughs/game-services-failing.txt",
         {"[event] GameServicesLogin = Failed", "[scene] loaded 2 Tuto_Scene"},
         "[event] GameServicesLogin"},
    };
    for (const Case& c : kCases) {
        const app::PlayOptions options = OptionsOf(c.script);
        EXPECT_EQ(options.remote, "assets/remote") << c.script;
        const std::string played = PlayAlone(options);
        EXPECT_EQ(FirstMissing(played, c.inOrder), "") << c.script << " prints it in its place\n" << played;
        const std::size_t first = played.find(c.once);
        EXPECT_EQ(played.find(c.once, first + 1), std::string::npos) << c.script << ": " << c.once;
        EXPECT_EQ(played.find("[error]"), std::string::npos) << c.script << " plays without a logged error";
    }
    EXPECT_TRUE(game::SpecialRemoteData::dataReceived) << "set by the successful walkthroughs";
}

// The start of the game in its variants, each from scene 0 as its first line says: what each run must print
// and what it must not.
TEST(StartWalkthroughs, PlayFromTheConsentSceneToTheTutorial) {
    struct Case {
        const char* script;
        std::vector<std::string> inOrder;
        std::vector<std::string> never;
    };
    const Case kCases[] = {
        {"walkthroughs/start.txt",
         {"[event] GDPR_MyPopUp_SHOWN", "[event] GDPR_MyPopUp_Accepted", "[scene] loaded 1 MainMenu",
          "[event] AppIdentifier", "[app] paused", "[app] resumed", "[menu] play asks for an interstitial",
          "[scene] loaded 2 Tuto_Scene"},
         {}},
        {"walkthroughs/privacy.txt",
         {"[scene] loaded 1 MainMenu", "[link] https://example.invalid/norvask3/privacy-policy",
          "[link] https://example.invalid/norvask3/privacy-policy"},
         {}},
        // Play without the consent toggle is no acceptance, even where the settings free the button.
        {"walkthroughs/start-play-free.txt",
         {"[event] GDPR_MyPopUp_SHOWN", "[scene] loaded 1 MainMenu", "[scene] loaded 2 Tuto_Scene"},
         {"GDPR_MyPopUp_Accepted"}},
        {"walkthroughs/start-offline.txt",
         {"[scene] loaded 1 MainMenu", "[scene] loaded 2 Tuto_Scene"},
         {"GDPR_MyPopUp_SHOWN"}},
    };
    for (const Case& c : kCases) {
        const std::string played = PlayAlone(OptionsOf(c.script));
        EXPECT_EQ(FirstMissing(played, c.inOrder), "") << c.script << " prints it in its place\n" << played;
        for (const std::string& line : c.never)
            EXPECT_EQ(played.find(line), std::string::npos) << c.script << " never prints " << line;
        EXPECT_EQ(played.find("[error]"), std::string::npos) << c.script << " plays without a logged error";
    }
}

// Two runs on one data folder: start-returning.txt continues start.txt's (its first line says so), and shows
// no pop-up and sends no second first-run event.
TEST(StartWalkthroughs, ASecondRunOnTheSameDataAsksNothingAgain) {
    const app::PlayOptions options = OptionsOf("walkthroughs/start-returning.txt");
    ASSERT_EQ(options.after, std::vector<std::string>{SourcePath("walkthroughs/start.txt")});
    std::istringstream in;
    std::ostringstream out;
    EXPECT_EQ(app::RunPlay(options, in, out), 0) << out.str();
    const std::string played = out.str();
    EXPECT_NE(played.find("[after] " + SourcePath("walkthroughs/start.txt") + " played"), std::string::npos)
        << played;
    EXPECT_EQ(played.find("[line"), played.find("[line 5] expect pref PrefPlayerIsInEEA 1"))
        << "the run it continues is played quietly\n"
        << played;
    EXPECT_EQ(played.find("[event] AppIdentifier"), std::string::npos) << played;
    EXPECT_EQ(played.find("GDPR_MyPopUp_SHOWN"), std::string::npos) << played;
}

// The ads walkthroughs, and chapter one's paid hints, continue chapter one: each plays alone, first playing
// the walkthroughs its first line says it continues (the tutorial's, then the runs in between) on its fresh
// data folder. What each must print of its ads, in order.
TEST(AdsWalkthroughs, PlayInChapterOneOnTheDataOfTheRunsBefore) {
    struct Case {
        const char* script;
        std::vector<std::string> continues;  // its chain, outermost last
        std::vector<std::string> inOrder;
    };
    const Case kCases[] = {
        {"walkthroughs/auto-interstitials.txt",
         {"walkthroughs/tutorial.txt"},
         {"[ad] app-open shown", "[ad] interstitial shown", "[scene] loaded 3 Level_1",
          "[ad] interstitial shown", "[ad] interstitial closed"}},
        {"walkthroughs/interstitials.txt",
         {"walkthroughs/tutorial.txt"},
         {"[ad] mediation-banner shown at top", "[ad] app-open shown", "[scene] loaded 3 Level_1",
          "[ad] interstitial shown", "[ad] interstitial closed", "[ad] interstitial shown"}},
        {"walkthroughs/ads-checkin.txt",
         {"walkthroughs/interstitials.txt"},
         {"[ad] mediation started with consent", "[scene] loaded 3 Level_1", "[ad] interstitial shown"}},
        {"walkthroughs/chapter-one-hints.txt",
         {"walkthroughs/tutorial.txt"},
         {"[ad] rewarded-video shown", "[ad] rewarded-video rewarded Reward 1",
          "[ad] rewarded-video closed before its reward", "[ad] rewarded-video rewarded Reward 1"}},
    };
    for (const Case& c : kCases) {
        const app::PlayOptions options = OptionsOf(c.script);
        std::vector<std::string> continues;
        for (const std::string& earlier : c.continues) continues.push_back(SourcePath(earlier));
        EXPECT_EQ(options.after, continues) << c.script;
        const std::string played = PlayAlone(options);
        EXPECT_EQ(FirstMissing(played, c.inOrder), "") << c.script << " prints it in its place\n" << played;
        EXPECT_EQ(played.find("[error]"), std::string::npos) << c.script << " plays without a logged error\n"
                                                             << played;
    }
}

// Every walkthrough names its options on its first line, in words `norvask play` takes, and the walkthroughs
// it continues exist: `norvask play --script FILE` plays any of them alone.
TEST(EveryWalkthrough, NamesItsOptionsOnItsFirstLine) {
    const std::filesystem::path root(NORVASK_SOURCE_DIR);
    for (const auto& entry : std::filesystem::directory_iterator(root / "walkthroughs")) {
        if (entry.path().extension() != ".txt") continue;
        const std::string relative = "walkthroughs/" + entry.path().filename().string();
        EXPECT_TRUE(ReadSourceFile(relative).starts_with("# play:")) << relative;
        auto options = app::ReadPlayLine(entry.path());
        ASSERT_TRUE(options.ok()) << options.error();
        for (const std::string& earlier : options->after)
            EXPECT_TRUE(std::filesystem::is_regular_file(earlier)) << relative << " continues " << earlier;
    }
}

// A walkthrough that no test plays is a walkthrough nobody notices breaking: every one in the folder is named
// by a test.
TEST(EveryWalkthrough, IsPlayedByATest) {
    std::string tests;
    const std::filesystem::path root(NORVASK_SOURCE_DIR);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "tests"))
        if (entry.path().extension() == ".cpp")
            tests += ReadSourceFile(entry.path().lexically_relative(root));
    for (const auto& entry : std::filesystem::directory_iterator(root / "walkthroughs")) {
        if (entry.path().extension() != ".txt") continue;
        const std::string named = "walkthroughs/" + entry.path().filename().string() + "\"";
        EXPECT_NE(tests.find(named), std::string::npos) << named << " is played by no test";
    }
}

namespace {

// Every file and folder under `root`, as paths relative to it.
std::vector<std::string> FilesUnder(const std::filesystem::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        files.push_back(entry.path().lexically_relative(root).string());
    std::sort(files.begin(), files.end());
    return files;
}

// The warnings and errors logged more than once: a refusal is told once, not at every frame or visit. Each
// failed HTTP attempt is an event of its own, and the tutorial presses a hidden control on purpose.
std::vector<std::string> RepeatedProblems() {
    static constexpr std::string_view kEachTime[] = {"HTTP request failed: ",
                                                     "Press of button 'Jump' ignored"};
    std::map<std::string, int> told;
    for (const engine::LogEntry& entry : engine::Log::Entries())
        if (entry.level != engine::LogLevel::Info &&
            std::none_of(std::begin(kEachTime), std::end(kEachTime),
                         [&](std::string_view each) { return entry.message.starts_with(each); }))
            ++told[entry.message];
    std::vector<std::string> repeated;
    for (const auto& [message, times] : told)
        if (times > 1) repeated.push_back(std::to_string(times) + "x " + message);
    return repeated;
}

}  // namespace

// The whole game's road, from the first scene back to the main menu, whatever the remote server does: down
// from the start, answering badly, or serving hostile documents. Each holds the tutorial's and the chapters'
// walkthroughs as they are, plays on a data folder of its own and writes nothing beside it.
TEST(WholeGameWalkthroughs, PlayEveryChapterWhateverTheRemoteServerDoes) {
    struct Case {
        const char* script;
        std::vector<std::string> inOrder;  // lines printed, in this order
        std::vector<std::string> once;     // lines printed exactly once
        std::vector<std::string> never;    // never printed
        std::vector<std::string> logged;   // in the engine log
    };
    const std::vector<std::string> kRefusedLinks = {
        "[link] javascript:", "[link] file:", "[link] intent:", "[link] data:", "[link] \n"};
    const Case kCases[] = {
        {"walkthroughs/game-offline-server.txt",
         {"[server] server down", "[scene] loaded 1 MainMenu", "ConnectionError",
          "[scene] loaded 2 Tuto_Scene", "[remote] failed for good",
          "[remote] called CrossPromoManager.OnMetaDataGrabFail"},
         {"[remote] failed for good", "[remote] called AdbomAdsManager.OnMetaDataGrabFail",
          "[remote] called CrossPromoManager.OnMetaDataGrabFail"},
         {"[remote] applied", "[error]"},
         {}},
        {"walkthroughs/game-remote-errors.txt",
         {"ProtocolError: HTTP status 500", "ConnectionError: transfer closed",
          "ConnectionError: Operation timed out", "[remote] applied", "[scene] loaded 2 Tuto_Scene"},
         {"[remote] applied"},
         {"[remote] failed for good", "[error]"},
         {}},
        {"walkthroughs/game-hostile-remote.txt",
         {"socialMetaData.SocialPromotionIsON: expected true or false", "[remote] applied",
          "[picture moregames-one.png 8x8]", "[scene] loaded 2 Tuto_Scene"},
         {"[remote] applied", "\"climbs-out\" is skipped", "\"into-a-folder\" is skipped",
          "\"back-slash\" is skipped", "\"parent\" is skipped", "\"a-local-file\" is skipped",
          "\"retired-outside\" is skipped", "[warning] Refused to open the link \"javascript:alert(1)\"",
          "[warning] Refused to open the link \"data:text/html,<script>alert(1)</script>\""},
         kRefusedLinks,
         {"ConsentsManager: the consent settings are refused",
          "Refused to open the link \"javascript:alert(1)\": it does not start with a scheme",
          "Refused to open the link \"data:text/html,<script>alert(1)</script>\""}},
    };
    const std::vector<std::string> kRoad = {"[scene] loaded 2 Tuto_Scene", "[scene] loaded 3 Level_1",
                                            "[scene] loaded 4 Level_2", "[scene] loaded 5 Level_3",
                                            "[scene] loaded 1 MainMenu"};
    const std::string game = ReadSourceFile("walkthroughs/game.txt");
    const std::string played = game.substr(game.find("\n# The tutorial, from the first frame"));
    for (const Case& c : kCases) {
        EXPECT_NE(ReadSourceFile(c.script).find(played), std::string::npos)
            << c.script << " holds the tutorial's and the chapters' walkthroughs as game.txt does";
        testing_support::TempFolder parent;
        app::PlayOptions options = OptionsOf(c.script);
        options.data = (parent.path() / "data").string();
        std::filesystem::create_directories(options.data);
        engine::Log::Clear();
        game::SpecialRemoteData::ResetToStart();  // a program started anew: no remote record of a run before
        std::istringstream in;
        std::ostringstream out;
        EXPECT_EQ(app::RunPlay(options, in, out), 0) << c.script << "\n" << out.str();
        const std::string printed = out.str();
        std::size_t at = 0;
        for (const std::string& line : c.inOrder) {
            at = printed.find(line, at);
            ASSERT_NE(at, std::string::npos) << c.script << " prints " << line << " in its place\n"
                                             << printed;
        }
        at = 0;
        for (const std::string& line : kRoad) {
            at = printed.find(line, at);
            ASSERT_NE(at, std::string::npos) << c.script << " plays on to " << line << "\n" << printed;
        }
        for (const std::string& line : c.once) {
            const std::size_t first = printed.find(line);
            EXPECT_NE(first, std::string::npos) << c.script << ": " << line;
            EXPECT_EQ(printed.find(line, first + 1), std::string::npos)
                << c.script << " prints once: " << line;
        }
        for (const std::string& line : c.never)
            EXPECT_EQ(printed.find(line), std::string::npos) << c.script << " never prints " << line;
        for (const std::string& line : c.logged)
            EXPECT_TRUE(engine::Log::Contains(line)) << c.script << " logs " << line;
        EXPECT_EQ(RepeatedProblems(), std::vector<std::string>()) << c.script;
        EXPECT_EQ(FilesUnder(parent.path()).front(), "data") << c.script;
        for (const std::string& file : FilesUnder(parent.path()))
            EXPECT_TRUE(file.starts_with("data"))
                << c.script << " wrote " << file << " beside its data folder";
    }
}
