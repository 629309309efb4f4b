/*
 * Checks the simulated analytics, review, rating, cross-promotion, game services and tracking SDKs
 * against what a profile tells them to answer. Most tests walk a table of cases: a row picks a
 * profile, which puts new SDKs with new counters in place, then makes the calls and steps frames
 * until the answers are in. Analytics is the exception, as its events are recorded inside the
 * call, in memory and in a file of the data folder. State outside the SDKs, such as the list of
 * opened links, carries over from row to row.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Time.h"
#include "engine/sdk/SimulatedAnalytics.h"
#include "engine/sdk/SimulatedCrossPromotion.h"
#include "engine/sdk/SimulatedGameServices.h"
#include "engine/sdk/SimulatedInAppReview.h"
#include "engine/sdk/SimulatedRatingDialog.h"
#include "engine/sdk/SimulatedTrackingPermission.h"
#include "tests/sdk/SdkFixture.h"

namespace engine {
namespace {

using testing_support::SdkTest;

TEST_F(SdkTest, AnalyticsKeepsEveryEventInOrderInMemoryAndInItsFile) {
    auto& analytics = Simulated<SimulatedAnalytics>(Sdk::analytics());
    // Two frames are run first so that the recorded frame numbers can be told from zero: the first
    // event gets frame 2 and, one step later, the next two get frame 3.
    Step(2, Engine::kDefaultDelta);
    Sdk::analytics().CustomEvent("GameStarted");
    Step();
    Sdk::analytics().CustomEvent("Internet_Monitor", "Pop_Up_Shown");
    Sdk::analytics().CustomEvent("AchievementSubmitFAILED", {{"Failure", "NotLoggedIn"}});

    const auto& events = analytics.events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "GameStarted");
    EXPECT_EQ(events[0].frame, 2u);
    EXPECT_EQ(events[1].value, "Pop_Up_Shown");
    EXPECT_EQ(events[1].frame, 3u);
    EXPECT_EQ(events[2].parameters.at("Failure"), "NotLoggedIn");

    // The file is read while the SDK is still in use, so each event must have reached it by the
    // time its call returned.
    std::ifstream file(dataFolder() / SimulatedAnalytics::kFileName);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    // Compares the whole object, so an event without a value or parameters must leave those keys
    // out, not write them empty.
    EXPECT_EQ(lines[0], (nlohmann::json{{"frame", 2}, {"time", events[0].time}, {"name", "GameStarted"}}));
    EXPECT_EQ(lines[1]["value"], "Pop_Up_Shown");
    EXPECT_EQ(lines[2]["parameters"]["Failure"], "NotLoggedIn");
}

TEST_F(SdkTest, AnalyticsWriteFailureIsLoggedOnceAndTheEventStillCounts) {
    const auto blocker = dataFolder() / "not-a-folder";
    std::ofstream(blocker) << "x";
    // The root now names an ordinary file, so no event log can be opened beneath it and both
    // appends fail.
    DataFolder::SetRoot(blocker);
    Sdk::analytics().CustomEvent("One");
    Sdk::analytics().CustomEvent("Two");
    // Put back before the checks, so that whatever runs later finds the real folder again.
    DataFolder::SetRoot(dataFolder());
    EXPECT_EQ(Simulated<SimulatedAnalytics>(Sdk::analytics()).events().size(), 2u);
    int reports = 0;
    // Adds 1 for each log entry that holds the text. Two failed appends must give a single report.
    for (const auto& e : Log::Entries())
        reports += e.message.find("Analytics: cannot append") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(SdkTest, InAppReviewFlowFollowsTheProfile) {
    struct Case {
        const char* profile;
        ReviewErrorCode request;
        ReviewErrorCode launch;
    };
    // The launch result depends on the request: with "services-failing" the request yields no
    // review information, so the launch gets an empty one and is refused as invalid.
    const Case cases[] = {
        {"default", ReviewErrorCode::NoError, ReviewErrorCode::NoError},
        {"services-failing", ReviewErrorCode::ServiceUnavailable, ReviewErrorCode::InvalidRequest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        UseProfile(c.profile);
        const auto flow = Sdk::inAppReview().RequestReviewFlow();
        EXPECT_FALSE(flow.isDone());
        ASSERT_TRUE(StepUntil([&] { return flow.isDone(); }));
        EXPECT_EQ(flow.result().error, c.request);
        // The fallback matters for the failing row, where dereferencing the missing information
        // would be undefined.
        const auto launch = Sdk::inAppReview().LaunchReviewFlow(flow.result().info.value_or(ReviewInfo{}));
        ASSERT_TRUE(StepUntil([&] { return launch.isDone(); }));
        EXPECT_EQ(launch.result(), c.launch);
    }
    UseProfile("default");
    const auto flow = Sdk::inAppReview().RequestReviewFlow();
    ASSERT_TRUE(StepUntil([&] { return flow.isDone(); }));
    // The same information is launched twice: the first launch succeeds and the second is refused.
    for (ReviewErrorCode expected : {ReviewErrorCode::NoError, ReviewErrorCode::InvalidRequest}) {
        const auto launch = Sdk::inAppReview().LaunchReviewFlow(*flow.result().info);
        ASSERT_TRUE(StepUntil([&] { return launch.isDone(); }));
        EXPECT_EQ(launch.result(), expected) << "review information is good for one launch";
    }
    // Counts from the last UseProfile, so the review shown in the "default" row is not included,
    // and the refused second launch adds nothing.
    EXPECT_EQ(Simulated<SimulatedInAppReview>(Sdk::inAppReview()).reviewsShown(), 1);
}

TEST_F(SdkTest, RateAlertWaitsForTheProfilesAnswer) {
    struct Case {
        const char* profile;
        std::optional<RateAnswer> answer;
        bool storeOpened;
    };
    // A null answer stands for a player who does not respond: the callback is not called and the
    // alert stays up.
    const Case cases[] = {
        {R"({"ratingDialog": {"answer": "Rate", "delay": 2}})", RateAnswer::Rate, true},
        {R"({"ratingDialog": {"answer": "Never", "delay": 2}})", RateAnswer::Never, false},
        {R"({"ratingDialog": {"answer": null}})", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        UseProfileText(c.profile);
        // The links are kept across profiles, so each row compares with the number there was
        // before it.
        const std::size_t linksBefore = Application::openedLinks().size();
        std::optional<RateAnswer> answer;
        Sdk::ratingDialog().ShowRateAlert({.title = "Enjoying Norvask 3?", .message = "Rate us"},
                                          [&](RateAnswer a) { answer = a; });
        // With a delay of 2 seconds the alert is still up at 1.9 and answered at 2.1.
        RunFor(1.9);
        EXPECT_TRUE(Sdk::ratingDialog().isShowing());
        RunFor(0.2);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(Sdk::ratingDialog().isShowing(), !c.answer.has_value());
        // The bool adds 1 or 0: a new link is expected for the Rate answer alone.
        EXPECT_EQ(Application::openedLinks().size(), linksBefore + c.storeOpened);
        auto& shown = Simulated<SimulatedRatingDialog>(Sdk::ratingDialog()).alertsShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, "Enjoying Norvask 3?");
    }
    // Still the link from the first row, as the later rows opened none.
    EXPECT_EQ(Application::openedLinks().back(), "market://details?id=" + Application::identifier());
}

TEST_F(SdkTest, CrossPromotionShowsByItsOwnRuleOnlyOnceInitialised) {
    struct Case {
        const char* profile;
        bool initialised;
        int requests;
        int shown;
    };
    // "showEvery" thins out the requests: at 2, four requests show two popups, and at 0 none is
    // shown. The last row fails to initialise, so its two requests show nothing.
    const Case cases[] = {
        {R"({})", true, 1, 1},
        {R"({"crossPromotion": {"showEvery": 2, "popupSeconds": 0.5}})", true, 4, 2},
        {R"({"crossPromotion": {"showEvery": 0}})", true, 3, 0},
        {R"({"crossPromotion": {"initSucceeds": false, "initError": "offline"}})", false, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        UseProfileText(c.profile);
        std::optional<std::pair<bool, std::string>> init;
        Sdk::crossPromotion().Initialize([&](bool ok, std::string error) { init.emplace(ok, error); });
        ASSERT_TRUE(StepUntil([&] { return init.has_value(); }));
        EXPECT_EQ(init->first, c.initialised);
        // An error text comes with a failure and is empty on success.
        EXPECT_EQ(init->second.empty(), c.initialised);
        int shownEvents = 0;
        // Subscribed anew in each row, because the new profile brought a new SDK without the old
        // handlers.
        Sdk::crossPromotion().popupShown.Subscribe([&] { ++shownEvents; });
        for (int i = 0; i < c.requests; ++i) {
            Sdk::crossPromotion().ShowPopup();
            // Leaves a popup time to close before the next request, so that no request meets one
            // still on screen.
            RunFor(4);
        }
        EXPECT_EQ(shownEvents, c.shown);
        EXPECT_FALSE(Sdk::crossPromotion().isShowing());
    }
    // Forcing passes over the counting rule, but not over the need to be initialised.
    Sdk::crossPromotion().ForceShowPopup();
    EXPECT_FALSE(Sdk::crossPromotion().isShowing()) << "not initialised in the last profile";
}

TEST_F(SdkTest, GameServicesAnswerLaterWithTheProfilesResults) {
    using R = GameServicesResult;
    struct Case {
        const char* profile;
        bool login;
        R achievement7;
        R achievement8;
        R score;
    };
    // Results can be set for one achievement or for all. In the second row 7 has a result of its
    // own while 8 keeps the default, and in the third the failed login decides all three answers.
    const Case cases[] = {
        {R"({})", true, R::Success, R::Success, R::Success},
        {R"({"gameServices": {"achievements": {"7": "AchievementAlreadySubmitted"}}})", true,
         R::AchievementAlreadySubmitted, R::Success, R::Success},
        {R"({"gameServices": {"loginSucceeds": false}})", false, R::NotLoggedIn, R::NotLoggedIn,
         R::NotLoggedIn},
        {R"({"gameServices": {"achievementResult": "AchievementSubmitFailed",)"
         R"( "scoreResult": "ScoreSubmitFailed"}})",
         true, R::AchievementSubmitFailed, R::AchievementSubmitFailed, R::ScoreSubmitFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        UseProfileText(c.profile);
        std::optional<bool> login;
        Sdk::gameServices().LogIn([&](bool ok) { login = ok; });
        // The login has to be answered before anything is submitted, as a submission without one
        // gets NotLoggedIn.
        ASSERT_TRUE(StepUntil([&] { return login.has_value(); }));
        EXPECT_EQ(*login, c.login);
        EXPECT_EQ(Sdk::gameServices().isLoggedIn(), c.login);
        std::vector<std::pair<bool, R>> answers;
        auto record = [&](bool ok, R r) { answers.emplace_back(ok, r); };
        Sdk::gameServices().SubmitAchievement(7, record);
        Sdk::gameServices().SubmitAchievement(8, record);
        Sdk::gameServices().SubmitScore(1500, 1, record);
        EXPECT_TRUE(answers.empty());
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 3; }));
        // The flag is true for Success alone, so an achievement already submitted is reported as
        // false. The order is that of the calls.
        const std::vector<std::pair<bool, R>> expected{{c.achievement7 == R::Success, c.achievement7},
                                                       {c.achievement8 == R::Success, c.achievement8},
                                                       {c.score == R::Success, c.score}};
        EXPECT_EQ(answers, expected);
        // The score is recorded as it was asked for, even in the rows where its submission is
        // refused.
        EXPECT_EQ(Simulated<SimulatedGameServices>(Sdk::gameServices()).scores().at(0).score, 1500);
    }
    Sdk::gameServices().ShowAchievementsUI();
    Sdk::gameServices().ShowLeaderboardsUI();
    // One view each, counted under the last row's profile, whose login succeeded.
    EXPECT_EQ(Simulated<SimulatedGameServices>(Sdk::gameServices()).achievementViews(), 1);
    EXPECT_EQ(Simulated<SimulatedGameServices>(Sdk::gameServices()).leaderboardViews(), 1);
}

TEST_F(SdkTest, TrackingPermissionAsksOnceAndThenAnswersFromItsStatus) {
    struct Case {
        const char* profile;
        TrackingStatus answer;
        int prompts;
    };
    // A status set in the profile counts as already decided, so the third row answers Restricted
    // without a prompt.
    const Case cases[] = {
        {"default", TrackingStatus::Authorized, 1},
        {"services-failing", TrackingStatus::Denied, 1},
        {R"({"tracking": {"status": "Restricted"}})", TrackingStatus::Restricted, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        // A profile that starts with a brace is JSON text; otherwise it is the name of a profile
        // file.
        if (c.profile[0] == '{')
            UseProfileText(c.profile);
        else
            UseProfile(c.profile);
        // The second request gets the same answer from the stored status, still in a later frame,
        // and the prompt count stays where it was.
        for (int request = 0; request < 2; ++request) {
            std::optional<TrackingStatus> answer;
            Sdk::trackingPermission().RequestAuthorization([&](TrackingStatus s) { answer = s; });
            EXPECT_FALSE(answer.has_value());
            ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
            EXPECT_EQ(*answer, c.answer);
        }
        EXPECT_EQ(Simulated<SimulatedTrackingPermission>(Sdk::trackingPermission()).promptsShown(),
                  c.prompts);
    }
}

}  // namespace
}  // namespace engine
