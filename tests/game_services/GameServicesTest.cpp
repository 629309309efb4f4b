/*
 * Checks how the game services manager passes logins, achievements and scores to the platform
 * package and records each outcome as an analytics event. Requests go through the manager to
 * either the simulated package, which answers some time later, or a small substitute that answers
 * inside the call. The fixture flattens the recorded events into name and value pairs, so a test
 * can compare a whole history, order included. Submissions need a successful login and the
 * manager's switch on, so most tests call LogIn first.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedAnalytics.h"
#include "engine/sdk/SimulatedGameServices.h"
#include "game/services/GameServicesManager.h"
#include "tests/support/EngineFixture.h"

using engine::GameServicesResult;
using game::AchievementId;
using game::GameServicesManager;
using game::LeaderboardId;

namespace {

struct Event {
    std::string name;
    std::string value;
    // Lets EXPECT_EQ compare single events and whole vectors of them.
    friend bool operator==(const Event&, const Event&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Event;
// a failed comparison then prints name=value instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Event& e) {
    return out << e.name << "=" << e.value;
}

// A package that answers inside the call, as a platform may when it already knows the answer.
class AnsweringAtOnce : public engine::GameServices {
public:
    void LogIn(engine::SdkCallback<bool> onDone) override { onDone.Call("login", true); }
    // The manager drops submissions while signed out, so this must be true for a test that submits
    // without logging in.
    bool isLoggedIn() const override { return true; }
    void SubmitAchievement(int, Submitted onDone) override {
        onDone.Call("achievement", true, GameServicesResult::Success);
    }
    void SubmitScore(std::int64_t, int, Submitted onDone) override {
        onDone.Call("score", true, GameServicesResult::Success);
    }
    void ShowAchievementsUI() override {}
    void ShowLeaderboardsUI() override {}
};

class GameServices : public testing_support::EngineTest {
protected:
    GameServices() {
        manager_ = &engine::GameObject::Create("GameServicesManager").AddComponent<GameServicesManager>();
    }
    // The default profile with the package's behaviour changed by `change`.
    template <class F>
    void Use(F change) {
        // A new profile is built on each call, so changes from an earlier call do not add up.
        engine::SimulationProfile profile;
        change(profile.gameServices);
        engine::Sdk::UseProfile(profile);
        Step();
    }
    void LogIn() {
        manager_->LoginThePlayerAtStart();
        // The simulated package answers later, so time has to run before the outcome can be read.
        RunFor(1);
    }
    // The events recorded since the start, with a one-parameter map written as "key:value".
    static std::vector<Event> Events() {
        std::vector<Event> events;
        for (const auto& e : dynamic_cast<engine::SimulatedAnalytics&>(engine::Sdk::analytics()).events()) {
            // An event may carry a plain value, parameters or neither. A failure with the
            // parameter Failure set to ScoreSubmitFailed becomes "Failure:ScoreSubmitFailed";
            // several parameters would be joined without a separator.
            std::string value = e.value.value_or("");
            for (const auto& [key, text] : e.parameters) value += key + ":" + text;
            events.push_back({e.name, value});
        }
        return events;
    }
    static engine::SimulatedGameServices& Package() {
        return dynamic_cast<engine::SimulatedGameServices&>(engine::Sdk::gameServices());
    }

    GameServicesManager* manager_ = nullptr;
};

TEST_F(GameServices, TheLoginRecordsItsOutcomeAndLeavesTheSwitchOn) {
    for (const bool succeeds : {true, false}) {
        Use([&](auto& games) { games.loginSucceeds = succeeds; });
        LogIn();
        // Only the last event is compared, so the result does not depend on what an earlier pass
        // recorded.
        EXPECT_EQ(Events().back(), (Event{"GameServicesLogin", succeeds ? "Success" : "Failed"}));
        EXPECT_TRUE(manager_->AreGameServicesON());
    }
}

TEST_F(GameServices, EachAnswerNamesItsOwnSubmissionWhenTheyOverlap) {
    LogIn();
    manager_->SubmitAnAchievement(AchievementId{7});
    EXPECT_EQ(Events().back(), (Event{"AchievementSUBMITTED", "7"})) << "recorded at once";
    manager_->SubmitAnAchievement(AchievementId{8});
    manager_->SubmitScoreToLeaderboard(1500, LeaderboardId{1});
    // All four requests are out before any answer arrives. An answer labelled from the manager's
    // last-request fields would report 8 twice and 20 twice, so each one must carry its own id or
    // score.
    manager_->SubmitScoreToLeaderboard(20, LeaderboardId{1});
    RunFor(1);
    // Achievements are recorded both on request and on success; scores appear only once answered.
    EXPECT_EQ(Events(), (std::vector<Event>{{"GameServicesLogin", "Success"},
                                            {"AchievementSUBMITTED", "7"},
                                            {"AchievementSUBMITTED", "8"},
                                            {"AchievementSubmitSUCCESS", "7"},
                                            {"AchievementSubmitSUCCESS", "8"},
                                            {"LeadeboardSubmitSUCCESS", "1500"},
                                            {"LeadeboardSubmitSUCCESS", "20"}}));
    EXPECT_EQ(manager_->LastAchievement(), AchievementId{8});
    EXPECT_EQ(manager_->LastSubmittedScore(), 20);
}

TEST_F(GameServices, TheRequestEventComesBeforeAnAnswerGivenInsideTheCall) {
    engine::Sdk::system().Install(std::make_unique<AnsweringAtOnce>());
    // Were the request event recorded after the package call, the two events would come out in
    // reverse order here.
    manager_->SubmitAnAchievement(AchievementId{3});
    EXPECT_EQ(Events(),
              (std::vector<Event>{{"AchievementSUBMITTED", "3"}, {"AchievementSubmitSUCCESS", "3"}}));
}

TEST_F(GameServices, AFailedSubmissionIsLoggedAndRecordedWithThePackagesResult) {
    Use([](auto& games) {
        games.achievementResult = GameServicesResult::AchievementSubmitFailed;
        // Achievement 4 has its own result, which must win over the general achievementResult set
        // above; the expected failure names AchievementAlreadySubmitted.
        games.achievements = {{4, GameServicesResult::AchievementAlreadySubmitted}};
        games.scoreResult = GameServicesResult::ScoreSubmitFailed;
    });
    LogIn();
    manager_->SubmitAnAchievement(AchievementId{4});
    manager_->SubmitScoreToLeaderboard(99, LeaderboardId{0});
    RunFor(1);
    const std::vector<Event> events = Events();
    // Login, request and two failures make four. This is an ASSERT because indexing entries 2 and
    // 3 of a shorter vector would be undefined behaviour.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2], (Event{"AchievementSubmitFAILED", "Failure:AchievementAlreadySubmitted"}));
    EXPECT_EQ(events[3], (Event{"LeadeboardSubmitFAILED", "Failure:ScoreSubmitFailed"}));
    EXPECT_TRUE(LoggedError("Achievement failed to submit: AchievementAlreadySubmitted"));
    EXPECT_TRUE(LoggedError("Score failed to submit: ScoreSubmitFailed"));
}

TEST_F(GameServices, SubmissionsAreDroppedWhileOffOrSignedOutButTheViewsStillOpen) {
    manager_->SubmitAnAchievement(AchievementId{1});  // not signed in
    LogIn();
    // The player is signed in by now, so from here the switch alone is what blocks the submissions
    // and the second login.
    manager_->_areGameServicesON = false;
    manager_->SubmitAnAchievement(AchievementId{1});
    manager_->SubmitScoreToLeaderboard(5, LeaderboardId{0});
    manager_->LoginThePlayerAtStart();
    RunFor(1);
    EXPECT_EQ(Events(), std::vector<Event>{(Event{"GameServicesLogin", "Success"})});
    // The event list could miss a request that was sent but not recorded, so the package itself is
    // asked too.
    EXPECT_TRUE(Package().achievements().empty());
    manager_->ShowAchievementsUI();
    manager_->ShowLeaderboardsUI();
    EXPECT_EQ(Package().achievementViews(), 1);
    EXPECT_EQ(Package().leaderboardViews(), 1);
}

}  // namespace
