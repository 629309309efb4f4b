#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/chapters/HintsManagerSCOne.h"
#include "game/chapters/HintsManagerSCThree.h"
#include "game/chapters/HintsManagerSCTwo.h"
#include "tests/game_chapters/ChapterScene.h"
#include "tests/support/StandInPauseOwner.h"

namespace chapter_tests {
namespace {

using engine::GameObject;
using engine::Time;
using game::HintsManager;
using game::MediationAdsManager;
using testing_support::SetOnline;

class GameChaptersHints : public ChapterTest {
public:
    ~GameChaptersHints() override { SetOnline(true); }

    // The pieces a scene wires, made by hand: the hidden hint button and the hidden pop-up with its text,
    // message and unlock button.
    template <class M = game::HintsManagerSCOne>
    M& MakeHints(bool free = false) {
        auto& hints = GameObject::Create("Hints").AddComponent<M>();
        hints.hintButton = &testing_support::Inactive("HintButton");
        GameObject& panel = testing_support::Inactive("HintPopUpPanel");
        hints.hintPopUpPanel = &panel;
        hints.hintContentSpot =
            &GameObject::Create("HintContentSpot", &panel.transform()).AddComponent<engine::Text>();
        hints.noInternetErrorMsg = &GameObject::Create("NoInternetErrorMsg", &panel.transform())
                                        .AddComponent<engine::Text>("No video");
        hints.hintRewardedVidBtn =
            &GameObject::Create("HintRewardedVidBtn", &panel.transform()).AddComponent<engine::Button>();
        hints.activateHintsDirectly = free;
        return hints;
    }
    // The mediation SDK started with a rewarded video loaded, under a manager that counts as initialised.
    MediationAdsManager& ReadyVideo(engine::SimulationProfile profile = {}) {
        engine::Sdk::UseProfile(std::move(profile));
        auto& ads = GameObject::Create("MediationAds").AddComponent<MediationAdsManager>();
        engine::Sdk::mediation().Init("test-app-key", {engine::MediationAdUnit::RewardedVideo});
        Frames(25);  // the SDK's start
        ads.SetAreAdsInitialized(true);
        engine::Sdk::mediation().LoadRewardedVideo();
        Frames(15);  // the load
        EXPECT_TRUE(ads.IsRewardedVideoAdReady());
        return ads;
    }
    static bool ButtonShown(const HintsManager& h) { return h.hintButton->activeSelf(); }
    static bool TextShown(const HintsManager& h) { return h.hintContentSpot->gameObject().activeSelf(); }
    static bool ErrorShown(const HintsManager& h) { return h.noInternetErrorMsg->gameObject().activeSelf(); }
    static bool UnlockShown(const HintsManager& h) { return h.hintRewardedVidBtn->gameObject().activeSelf(); }
    static bool UnlockOffered(const HintsManager& h) { return h.hintRewardedVidBtn->interactable; }
    // Watches a video to its end (3 s open in the default profile) in real frames.
    void WatchVideo(HintsManager& h) {
        h.OnWatchRewardedAdForHintClicked();
        RunFor(3.2);
    }
};

template <class M>
HintsManager& Make(GameChaptersHints& test, bool free) {
    return test.MakeHints<M>(free);
}
using MakeFn = HintsManager& (*)(GameChaptersHints&, bool);

struct TableCase {
    const char* chapter;
    MakeFn make;
    std::vector<game::HintRow> rows;
};

TEST_F(GameChaptersHints, EveryHintOfTheTablesShowsItsTextAndAnyOtherPairHidesIt) {
    const TableCase cases[] = {
        {"one",
         &Make<game::HintsManagerSCOne>,
         {{5, 2, "Diapers are inside the first drawer (changing room)"},
          {7, 0, "Find a Screwdriver (near house windows)"},
          {8, 0, "There is a smart device next to the house door that controls all lights"},
          {9, 0, "Bear Toy in on top to the drawers (bedroom)"},
          {10, 0, "Find the neighbors in the garden"},
          {11, 0, "Get inside the house as fast as you can or the dog will catch you"}}},
        {"two",
         &Make<game::HintsManagerSCTwo>,
         {{1, 1, "Medecine box is inside the first drawer in the bedroom"},
          {2, 0, "There is a weapon in the gaming room"},
          {5, 1, "Search in the garden"}}},
        {"three",
         &Make<game::HintsManagerSCThree>,
         {{0, 1, "You will need the Baseball Bat & Secret Card. Find out how to use them :)"},
          {3, 0, "You will need to use the Fire Extinguisher :)"},
          {6, 0, "Computer is in the gaming room"}}},
    };
    ReadyVideo();
    for (const TableCase& c : cases) {
        // Paid with a video ready, then free with no connection and no video at all.
        for (const bool free : {false, true}) {
            SCOPED_TRACE(std::string(c.chapter) + (free ? ", free" : ", paid"));
            if (free) MediationAdsManager::instance->SetAreAdsInitialized(false);
            SetOnline(!free);
            HintsManager& hints = c.make(*this, free);
            for (const game::HintRow& row : c.rows) {
                hints.CheckIfHintAvailable(0, 0);  // no hint in any table
                EXPECT_FALSE(ButtonShown(hints));
                EXPECT_EQ(hints.hintContentSpot->text(), "");
                hints.CheckIfHintAvailable(row.group, row.stone);
                EXPECT_TRUE(ButtonShown(hints)) << row.text;
                EXPECT_EQ(hints.hintContentSpot->text(), row.text);
            }
            engine::Destroy(hints.gameObject());
            Frames(1);
            MediationAdsManager::instance->SetAreAdsInitialized(true);
        }
    }
}

// A check without a video withdraws the hint of an earlier milestone instead of leaving it up; only chapter
// one says so in the log.
TEST_F(GameChaptersHints, ACheckWithoutAVideoWithdrawsTheEarlierHint) {
    struct Case {
        const char* chapter;
        MakeFn make;
        int group, stone, laterGroup, laterStone;
        bool logs;
    };
    const Case cases[] = {
        {"one", &Make<game::HintsManagerSCOne>, 5, 2, 7, 0, true},
        {"two", &Make<game::HintsManagerSCTwo>, 1, 1, 2, 0, false},
        {"three", &Make<game::HintsManagerSCThree>, 0, 1, 3, 0, false},
    };
    MediationAdsManager& ads = ReadyVideo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        ads.SetAreAdsInitialized(true);
        HintsManager& hints = c.make(*this, false);
        hints.CheckIfHintAvailable(c.group, c.stone);
        ASSERT_TRUE(ButtonShown(hints));
        ads.SetAreAdsInitialized(false);
        engine::Log::Clear();
        hints.CheckIfHintAvailable(c.laterGroup, c.laterStone);
        EXPECT_FALSE(hints.rewardedAdReady);
        EXPECT_FALSE(ButtonShown(hints));
        EXPECT_EQ(hints.hintContentSpot->text(), "");
        EXPECT_EQ(engine::Log::Contains("Show Hints Boolean Status: False"), c.logs);
        engine::Destroy(hints.gameObject());
        Frames(1);
    }
}

// The open pop-up holds the game; closing it ends that hold only: another owner's pause, taken before or
// meanwhile, goes on, and another owner letting go meanwhile does not start the game under the pop-up.
TEST_F(GameChaptersHints, ThePopUpHoldsTheGameAndClosingItEndsOnlyItsOwnHold) {
    auto& other = testing_support::MakeStandInPauseOwner();
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<void()> meanwhile;
        float after;
    };
    const Case cases[] = {
        {"running", {}, {}, 1},
        {"paused by another owner", [&] { other.Take(); }, {}, 0},
        {"paused by another owner meanwhile", {}, [&] { other.Take(); }, 0},
        {"another owner lets go meanwhile", [&] { other.Take(); }, [&] { other.Release(); }, 1},
    };
    auto& hints = MakeHints(true);
    hints.CheckIfHintAvailable(5, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.before) c.before();
        hints.OnHintBtnClicked();
        EXPECT_EQ(Time::timeScale, 0);
        EXPECT_TRUE(hints.hintPanelOpen);
        EXPECT_TRUE(hints.hintPopUpPanel->activeSelf());
        hints.OnHintBtnClicked();  // a second opening is the same hold
        if (c.meanwhile) c.meanwhile();
        const double gameTime = Time::time();
        Frames(3);
        EXPECT_EQ(Time::time(), gameTime) << "the open pop-up holds the game";
        hints.OnCloseHintPanelBtnClick();
        EXPECT_FALSE(hints.hintPopUpPanel->activeSelf());
        EXPECT_FLOAT_EQ(Time::timeScale, c.after);
        hints.OnCloseHintPanelBtnClick();  // closing a closed pop-up touches nothing
        EXPECT_FLOAT_EQ(Time::timeScale, c.after);
        other.Release();
        EXPECT_FLOAT_EQ(Time::timeScale, 1);
    }
}

// Only an earned reward unlocks the hint: a video closed early reports nothing, a failed show reports false,
// and in both cases the hint stays locked and can be asked for again.
TEST_F(GameChaptersHints, OnlyAnEarnedRewardUnlocksTheHint) {
    struct Case {
        const char* what;
        bool watched;
        engine::AdShowOutcome show;
        bool revealed;
    };
    const Case cases[] = {
        {"watched", true, engine::AdShowOutcome::Show, true},
        {"skipped", false, engine::AdShowOutcome::Show, false},
        {"failed to show", true, engine::AdShowOutcome::Fail, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SimulationProfile profile;
        profile.mediation.rewardedVideoWatched = c.watched;
        profile.mediation.rewarded.defaultShow = c.show;
        MediationAdsManager& ads = ReadyVideo(profile);
        auto& hints = MakeHints();
        hints.CheckIfHintAvailable(7, 0);
        hints.OnHintBtnClicked();
        ASSERT_TRUE(UnlockOffered(hints));
        WatchVideo(hints);
        EXPECT_EQ(hints.hintRevealed, c.revealed);
        EXPECT_EQ(TextShown(hints), c.revealed);
        EXPECT_EQ(UnlockShown(hints), !c.revealed);
        hints.OnCloseHintPanelBtnClick();
        EXPECT_EQ(ButtonShown(hints), !c.revealed);  // an unrevealed hint can be asked for again
        engine::Destroy(hints.gameObject());
        engine::Destroy(ads.gameObject());
        Frames(1);
    }
}

TEST_F(GameChaptersHints, AFailedShowAsksAgainUntilAVideoIsReady) {
    engine::SimulationProfile profile;
    profile.mediation.rewarded.shows = {engine::AdShowOutcome::Fail};  // the next one shows
    ReadyVideo(profile);
    auto& hints = MakeHints();
    hints.CheckIfHintAvailable(7, 0);
    hints.OnHintBtnClicked();
    hints.OnWatchRewardedAdForHintClicked();
    Frames(1);  // the failure, and the reload it asks for
    EXPECT_FALSE(hints.hintRevealed);
    EXPECT_TRUE(ErrorShown(hints));
    EXPECT_FALSE(UnlockOffered(hints));
    Frames(15);  // the reload
    EXPECT_FALSE(ErrorShown(hints));
    EXPECT_TRUE(UnlockOffered(hints));
    WatchVideo(hints);
    EXPECT_TRUE(hints.hintRevealed);
}

// Offline, the pop-up waits; the connection coming back offers the hint only once a video is ready too.
TEST_F(GameChaptersHints, AReconnectionOffersTheHintOnlyWithAVideoReady) {
    MediationAdsManager& ads = ReadyVideo();
    auto& hints = MakeHints();
    hints.CheckIfHintAvailable(8, 0);
    SetOnline(false);
    hints.OnHintBtnClicked();
    EXPECT_TRUE(hints.waitingForConnection);
    EXPECT_TRUE(ErrorShown(hints));
    EXPECT_FALSE(UnlockOffered(hints));
    ads.SetAreAdsInitialized(false);  // no video any more
    SetOnline(true);
    Frames(2);
    EXPECT_TRUE(hints.waitingForConnection);
    EXPECT_TRUE(ErrorShown(hints));
    EXPECT_FALSE(UnlockOffered(hints));
    ads.SetAreAdsInitialized(true);
    Frames(1);
    EXPECT_FALSE(hints.waitingForConnection);
    EXPECT_FALSE(ErrorShown(hints));
    EXPECT_TRUE(UnlockOffered(hints));
}

// A result that arrives after the pop-up closed changes nothing on screen; an earned one still unlocks its
// hint for the next opening, unless a later check has replaced the hint or the scene's manager is gone.
TEST_F(GameChaptersHints, AResultAfterThePopUpClosedKeepsToItsOwnHint) {
    struct Case {
        const char* what;
        std::function<void(HintsManager&)> meanwhile;
        bool revealed;
    };
    const Case cases[] = {
        {"same hint", [](HintsManager&) {}, true},
        {"hint replaced", [](HintsManager& h) { h.CheckIfHintAvailable(9, 0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MediationAdsManager& ads = ReadyVideo();
        auto& hints = MakeHints();
        hints.CheckIfHintAvailable(8, 0);
        hints.OnHintBtnClicked();
        hints.OnWatchRewardedAdForHintClicked();
        hints.OnCloseHintPanelBtnClick();
        c.meanwhile(hints);
        RunFor(3.2);  // the reward
        EXPECT_FALSE(hints.hintPanelOpen);
        EXPECT_FALSE(hints.hintPopUpPanel->activeSelf());
        EXPECT_EQ(hints.hintRevealed, c.revealed);
        EXPECT_EQ(ButtonShown(hints), c.revealed);  // the later check came while the video played: none ready
        hints.OnHintBtnClicked();
        EXPECT_EQ(TextShown(hints), c.revealed);
        EXPECT_EQ(UnlockShown(hints), !c.revealed);
        hints.OnCloseHintPanelBtnClick();
        engine::Destroy(hints.gameObject());
        engine::Destroy(ads.gameObject());
        Frames(1);
    }
}

TEST_F(GameChaptersHints, AResultForAManagerThatIsGoneIsDropped) {
    ReadyVideo();
    auto& hints = MakeHints();
    hints.CheckIfHintAvailable(8, 0);
    hints.OnHintBtnClicked();
    hints.OnWatchRewardedAdForHintClicked();
    engine::Destroy(hints.gameObject());
    RunFor(3.2);
    EXPECT_EQ(LoggedErrors(), "");
}

// An unlocked hint opened again (a bound button may open it at any time) shows its text, not a new lock.
TEST_F(GameChaptersHints, AnUnlockedHintOpensUnlocked) {
    auto& hints = MakeHints(true);
    hints.CheckIfHintAvailable(9, 0);
    hints.OnHintBtnClicked();
    hints.OnWatchRewardedAdForHintClicked();
    EXPECT_TRUE(TextShown(hints));
    hints.OnCloseHintPanelBtnClick();
    EXPECT_FALSE(ButtonShown(hints));
    hints.OnHintBtnClicked();
    EXPECT_TRUE(hints.hintRevealed);
    EXPECT_TRUE(TextShown(hints));
    EXPECT_FALSE(UnlockShown(hints));
    hints.OnCloseHintPanelBtnClick();
    hints.CheckIfHintAvailable(10, 0);  // a later hint asks for its own unlock
    hints.OnHintBtnClicked();
    EXPECT_FALSE(TextShown(hints));
    EXPECT_TRUE(UnlockShown(hints));
}

}  // namespace
}  // namespace chapter_tests
