/*
 * Runs the same start and end checks over several chapter managers, each described as a table row
 * of data instead of a test class of its own. A row carries two functions, one that creates a
 * manager in a bare scene and one that triggers its ending, so the test bodies never name the
 * chapter type. The start tests cover the intro, the remote settings poll and the live instance;
 * the end tests go through one shared routine, with and without the services. Timing is counted in
 * frames of 0.05 s, so a check just before and just after a delay pins it to one frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioCatalogue.h"
#include "engine/sdk/SimulatedCrossPromotion.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/chapters/SceneOneManager.h"
#include "game/chapters/SceneThreeManager.h"
#include "game/chapters/SceneTwoManager.h"
#include "game/chapters/TutoSceneManager.h"
#include "game/services/AdsStateManager.h"
#include "game/services/AutoInterstiPanelUI.h"
#include "game/services/CrossPromoManager.h"
#include "game/services/NewRatingManager.h"
#include "game/shared/SpecialRemoteData.h"
#include "tests/game_chapters/ChapterScene.h"

namespace chapter_tests {
namespace {

using engine::GameObject;
using game::ChapterManager;
using ::testing::ElementsAre;

// The chapters whose end starts from a milestone row, with the end routine reachable from a test.
class EndingTutorial : public game::TutoSceneManager {
    NV_COMPONENT(EndingTutorial, game::TutoSceneManager)
public:
    void End() { StartRoutine(LevelEndRoutine()); }
};
class EndingOne : public game::SceneOneManager {
    NV_COMPONENT(EndingOne, game::SceneOneManager)
public:
    void End() { StartRoutine(LevelEndRoutine()); }
};
class EndingTwo : public game::SceneTwoManager {
    NV_COMPONENT(EndingTwo, game::SceneTwoManager)
public:
    void End() { StartRoutine(LevelEndRoutine()); }
};

// One parameter of the start tests. The two functions belong together: `end` casts to the concrete
// type that `make` created, so it must only be given a manager from the same row.
struct Chapter {
    const char* name;
    std::function<ChapterManager&()> make;  // made at run time, so awoken at once
    std::function<void(ChapterManager&)> end;
    std::string levelValue;
    // True when the 5 s of the intro count from creation, false when they count from the first
    // frame, which hides the panel one frame later.
    bool introFromCreation;
};

// GoogleTest finds this by argument lookup and prints the chapter's name in failure messages; it
// must stay in the namespace of the type.
void PrintTo(const Chapter& c, std::ostream* os) {
    *os << c.name;
}

template <class M>
Chapter Make(const char* name, std::string value, bool fromCreation) {
    return {name,
            []() -> ChapterManager& {
                // The component is added before its fields are wired, so whatever it does on
                // waking runs without panels, lines or babies; the wiring must come before the
                // first frame.
                auto& m = GameObject::Create("Manager").AddComponent<M>();
                WireFrame(m, {1, 1});
                return m;
            },
            [](ChapterManager& m) {
                // The test subclasses have End(); chapter three is used as it is and ends through
                // its cut scene handler. The untaken branch is discarded for each M, so a type
                // needs only one of the two.
                if constexpr (requires(M & x) { x.End(); })
                    static_cast<M&>(m).End();
                else
                    static_cast<M&>(m).HandleLastMotherCutSceneEndEvent();
            },
            std::move(value), fromCreation};
}

const std::vector<Chapter>& NumberedChapters() {
    static const std::vector<Chapter> chapters{
        Make<EndingOne>("chapter one", "Level_1", true),
        Make<EndingTwo>("chapter two", "Level_2", false),
        Make<game::SceneThreeManager>("chapter three", "Level_3", false),
    };
    return chapters;
}

// What one ending must do: the win panel after firstDelay seconds, then the event and the saved
// progress secondDelay seconds after the panel, then the scene with build index `loaded`.
struct Ending {
    Chapter chapter;
    double firstDelay, secondDelay;
    int saved, loaded;
    bool interstitialWithPanel;  // else after "Level Complete"
};

void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.chapter.name;
}

// Every scene a chapter end may load, and the services a chapter calls.
class ChapterWithServices : public ChapterTest {
protected:
    ChapterWithServices() {
        // Empty scenes are enough, since only the active build index is checked. The table's
        // `loaded` values must be among these.
        for (int index : {1, 3, 4, 5}) engine::SceneManager::Register(index, "Scene", [](engine::Scene&) {});
        engine::AudioCatalogue::Register("BabyCry", 6, true);  // chapter three's intro
    }
    // A panel with the saved cool-down behind it and an interstitial ready, so that a launch shows.
    engine::Ref<GameObject> MakeAutoAdsPanel() {
        GameObject::Create("AdsState").AddComponent<game::AdsStateManager>();
        // Steps 40 frames (2 s), so the panel has to be made before the manager whose timing is
        // measured.
        ReadyAds();
        auto& canvas = GameObject::Create("AutoAdsCanvas");
        auto& countdown = GameObject::Create("Countdown", &canvas.transform());
        auto& panel = canvas.AddComponent<game::AutoInterstiPanelUI>();
        panel._AutoAdsCountdownPanelObj = countdown;
        countdown.SetActive(false);
        return countdown;
    }
    const game::MediationAdsManager* ads = nullptr;
    int PromoRequests() const {
        return dynamic_cast<const engine::SimulatedCrossPromotion&>(engine::Sdk::crossPromotion())
            .showRequests();
    }
    void MakeServices() {
        ads = &ReadyAds();
        auto& promo = GameObject::Create("CrossPromo").AddComponent<game::CrossPromoManager>();
        GameObject::Create("Rating").AddComponent<game::NewRatingManager>();
        Frames(20);  // the package's answer
        promo.AfterMetadataGrabbing(true);
    }
    void RunEnd(const Ending& e, bool withServices) {
        SCOPED_TRACE(std::string(e.chapter.name) + (withServices ? " with services" : " without services"));
        if (withServices) MakeServices();
        ChapterManager& m = e.chapter.make();
        // The intro's Level Start is recorded by about 5 s, so it is already in the count taken
        // next.
        Seconds(6);  // past the intro
        const std::size_t eventsBefore = Events().size();
        e.chapter.end(m);
        // A zero delay means the panel is up as soon as the call returns. Stepping here would use
        // up a frame of the second delay and make the check before it come too late.
        if (e.firstDelay > 0) {
            Seconds(e.firstDelay - kFrame);
            EXPECT_FALSE(m.levelWinPanel->activeSelf());
            Frames(1);
        }
        EXPECT_TRUE(m.levelWinPanel->activeSelf());
        if (withServices) {
            EXPECT_EQ(PromoRequests(), 1);
            EXPECT_EQ(Mediation().interstitialsShown(), e.interstitialWithPanel ? 1 : 0);
        }
        // Stops one frame short: for 3.5 s that is 69 frames, with nothing recorded or saved yet,
        // and the 70th must do both.
        Seconds(e.secondDelay - kFrame);
        EXPECT_EQ(Events().size(), eventsBefore);
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("Last_LevelPROG"));
        Frames(1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Last_LevelPROG"), e.saved);
        EXPECT_THAT(EventsNamed("Level Complete"),
                    ElementsAre(Event{"Level Complete", e.chapter.levelValue}));
        if (withServices) {
            // One in total for either kind of ending, so a chapter that showed it with the panel
            // shows no second one here.
            EXPECT_EQ(Mediation().interstitialsShown(), 1);
        }
        Frames(1);  // the load does not wait for the interstitial
        EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), e.loaded);
    }
};

class GameChaptersStart : public ChapterWithServices, public ::testing::WithParamInterface<Chapter> {};

TEST_P(GameChaptersStart, IntroRecordsLevelStartAtTheEndOfFiveSeconds) {
    ChapterManager& m = GetParam().make();
    // 99 frames are 4.95 s, the last moment at which the panel is up in every chapter.
    Frames(99);
    EXPECT_TRUE(m.introPanel->activeSelf());
    Frames(1);  // 5 s after creation
    EXPECT_EQ(m.introPanel->activeSelf(), !GetParam().introFromCreation);
    Frames(1);  // 5 s after the first frame's start
    EXPECT_FALSE(m.introPanel->activeSelf());
    EXPECT_THAT(Events(), ElementsAre(Event{"Level Start", GetParam().levelValue}));
}

TEST_P(GameChaptersStart, KnownRemoteSettingsLaunchTheAutomaticInterstitialsAtStart) {
    game::SpecialRemoteData::dataReceived = true;
    game::SpecialRemoteData::activateAutoAdsMode = true;
    auto countdown = MakeAutoAdsPanel();
    ChapterManager& m = GetParam().make();
    Frames(1);
    EXPECT_TRUE(m.autoInterstitialsOn);
    EXPECT_FALSE(m.remoteSettingsWaitRoutine);
    // With the frame above this is 89.95 s, and the next step reaches 90.15 s, so the countdown
    // must appear between the two.
    Seconds(89.9);
    EXPECT_FALSE(countdown->activeSelf());
    Seconds(0.2);  // the saved cool-down of 90 s as the interval
    EXPECT_TRUE(countdown->activeSelf());
}

TEST_P(GameChaptersStart, LateRemoteSettingsLaunchHalfASecondAfterThePollThatSeesThem) {
    auto countdown = MakeAutoAdsPanel();
    ChapterManager& m = GetParam().make();
    const double start = engine::Time::time();
    Frames(1);  // the first look, at Start
    EXPECT_TRUE(m.remoteSettingsWaitRoutine);
    Seconds(2);  // polls at start and start + 1.5 s find nothing
    game::SpecialRemoteData::SetSpecialRemoteData(true, false, std::nullopt, std::nullopt, std::nullopt);
    while (engine::Time::time() < start + 0.05 + 3.45) Frames(1);
    EXPECT_FALSE(m.autoInterstitialsOn);
    Frames(2);  // the poll at + 3 s, then 0.5 s more
    EXPECT_TRUE(m.autoInterstitialsOn);
    EXPECT_FALSE(m.remoteSettingsWaitRoutine);
    Seconds(90);
    EXPECT_TRUE(countdown->activeSelf());
}

TEST_P(GameChaptersStart, AutomaticAdsModeOffLaunchesNothing) {
    game::SpecialRemoteData::SetSpecialRemoteData(false, false, std::nullopt, std::nullopt, std::nullopt);
    auto countdown = MakeAutoAdsPanel();
    ChapterManager& m = GetParam().make();
    // More than two intervals of 90 s, so a late launch would show as well.
    Seconds(200);
    EXPECT_FALSE(m.autoInterstitialsOn);
    EXPECT_FALSE(countdown->activeSelf());
}

TEST_P(GameChaptersStart, MissingRemoteSettingsKeepTheWaitUntilTheManagerGoes) {
    ChapterManager& m = GetParam().make();
    Seconds(300);
    EXPECT_TRUE(m.remoteSettingsWaitRoutine);
    EXPECT_FALSE(m.autoInterstitialsOn);
    // The plain reference dangles once the object is destroyed; this one can still be asked
    // whether the manager lives.
    engine::Ref<ChapterManager> ref(m);
    engine::Destroy(m.gameObject());
    Frames(1);
    EXPECT_FALSE(ref);
    // A poll that outlived its manager would now find its data, and 5 s covers several polls of
    // 1.5 s.
    game::SpecialRemoteData::dataReceived = true;
    Seconds(5);  // nothing left to wake up
    EXPECT_EQ(LoggedErrors(), "");
}

TEST_P(GameChaptersStart, SecondManagerDoesNotReplaceTheLiveOne) {
    ChapterManager& first = GetParam().make();
    GetParam().make();
    Frames(1);
    auto* one = game::SceneOneManager::instance.get();
    auto* two = game::SceneTwoManager::instance.get();
    auto* three = game::SceneThreeManager::instance.get();
    // The test does not know which chapter it runs, so it looks at all three; the instances of the
    // other types cannot match the first manager.
    EXPECT_TRUE(one == &first || two == &first || three == &first);
}

INSTANTIATE_TEST_SUITE_P(Chapters, GameChaptersStart, ::testing::ValuesIn(NumberedChapters()),
                         [](const auto& c) {
                             // GoogleTest allows no spaces in test names: "chapter one" becomes
                             // "chapterone".
                             std::string n = c.param.name;
                             std::erase(n, ' ');
                             return n;
                         });

// ---- the end, with and without the services ----

const std::vector<Ending>& Endings() {
    // The columns follow the fields of Ending. Chapter one, for example, shows its panel 10 s
    // after the end starts, completes at 15 s, saves 4 and loads scene 4, with the interstitial
    // only at completion.
    static const std::vector<Ending> endings{
        {Make<EndingTutorial>("tutorial", "Tuto_Scene", false), 3, 3.5, 3, 3, true},
        {NumberedChapters()[0], 10, 5, 4, 4, false},
        {NumberedChapters()[1], 10, 5, 5, 5, false},
        {NumberedChapters()[2], 0, 30, 3, 1, false},
    };
    return endings;
}

class GameChaptersEndTable : public ChapterWithServices, public ::testing::WithParamInterface<Ending> {};

TEST_P(GameChaptersEndTable, EndWithEveryService) {
    RunEnd(GetParam(), true);
}

TEST_P(GameChaptersEndTable, EndWithoutAnyService) {
    RunEnd(GetParam(), false);
    // Absent services must be passed over silently, not merely survived: a logged error fails the
    // test even if the chapter ends on time.
    EXPECT_EQ(LoggedErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Chapters, GameChaptersEndTable, ::testing::ValuesIn(Endings()), [](const auto& c) {
    std::string n = c.param.chapter.name;
    std::erase(n, ' ');
    return n;
});

}  // namespace
}  // namespace chapter_tests
