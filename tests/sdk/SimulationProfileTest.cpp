/*
 * Runs simulation profiles through their whole path: JSON text or a file goes in, and either a
 * profile or an error naming the offending spot comes out. A default-constructed profile is the
 * yardstick, compared with the shipped default file, with sections a named profile leaves out, and
 * with the fallback for unusable files. The last test goes the other way, from a changed profile
 * to text and back, so reading and writing must agree on names.
 */
#include "engine/sdk/SimulationProfile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "tests/sdk/SdkFixture.h"

namespace engine {
namespace {

using testing_support::SdkTest;

TEST_F(SdkTest, DefaultProfileFileSaysWhatTheBuiltInDefaultsSay) {
    auto file = SimulationProfile::Read(ProfileFile("default"));
    ASSERT_TRUE(file.ok()) << file.error();
    EXPECT_TRUE(file.value() == SimulationProfile{});
}

TEST_F(SdkTest, EveryShippedProfileReads) {
    int count = 0;
    // Each entry beside the default profile is read as a profile, so a stray file or subfolder put
    // there fails this test.
    for (const auto& entry : std::filesystem::directory_iterator(ProfileFile("default").parent_path())) {
        auto profile = SimulationProfile::Read(entry.path());
        EXPECT_TRUE(profile.ok()) << profile.error();
        ++count;
    }
    // A lower bound keeps an empty or wrong folder from passing with nothing checked, while adding
    // a profile needs no change here.
    EXPECT_GE(count, 6);
}

TEST_F(SdkTest, NamedProfilesChangeWhatTheyNameAndKeepTheRest) {
    auto worker = SimulationProfile::Read(ProfileFile("consent-worker-thread"));
    ASSERT_TRUE(worker.ok()) << worker.error();
    EXPECT_EQ(worker->consent.callbacks, CallbackThread::Worker);
    EXPECT_TRUE(worker->consent.required);
    // The worker profile does not name this section, so it must equal the built-in one.
    EXPECT_TRUE(worker->mediation == SimulationProfile{}.mediation);

    auto flaky = SimulationProfile::Read(ProfileFile("ads-flaky"));
    ASSERT_TRUE(flaky.ok()) << flaky.error();
    const std::vector<AdLoadOutcome> loads{AdLoadOutcome::NoFill, AdLoadOutcome::Error,
                                           AdLoadOutcome::NoFill};
    EXPECT_EQ(flaky->mediation.interstitial.loads, loads);
    EXPECT_EQ(flaky->mediation.interstitial.defaultLoad, AdLoadOutcome::Fill);
    EXPECT_EQ(flaky->mediation.interstitial.openSeconds, 5);
}

TEST_F(SdkTest, MalformedProfilesSayWhereAndWhat) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {"{\"consent\": {", "not valid JSON (line 1, column"},
        {"[]", "expected an object"},
        {R"({"consent": {"requierd": true}})", "consent.requierd: unknown key"},
        {R"({"adverts": {}})", "adverts: unknown key"},
        {R"({"consent": {"required": "yes"}})", "consent.required: expected true or false"},
        {R"({"consent": {"callbacks": "background"}})", "consent.callbacks: expected one of main, worker"},
        {R"({"mobileAds": {"appOpen": {"loads": ["fill", "maybe"]}}})",
         "mobileAds.appOpen.loads[1]: expected one of fill, no-fill, error"},
        {R"({"mediation": {"initDelay": -1}})",
         "mediation.initDelay: expected a number of seconds, 0 or more"},
        {R"({"ratingDialog": {"answer": "Maybe"}})",
         "ratingDialog.answer: expected one of Rate, Later, Never"},
        {R"({"gameServices": {"achievements": {"first": "Success"}}})",
         "gameServices.achievements.first: expected an integer as the key"},
        {R"({"gameServices": {"achievements": {"3": "Done"}}})",
         "gameServices.achievements.3: expected one of"},
        {R"({"mediation": {"rewardAmount": 4294967297}})",
         "mediation.rewardAmount: 4294967297 is out of range (-2147483648 to 2147483647)"},
        {R"({"crossPromotion": {"showEvery": -2147483649}})",
         "crossPromotion.showEvery: -2147483649 is out of range (-2147483648 to 2147483647)"},
        {R"({"crossPromotion": {"showEvery": 18446744073709551615}})",
         "crossPromotion.showEvery: 18446744073709551615 is out of range ("},
        {"{\"mediation\": {\"initDelay\":\n 1e400}}", "a number beyond double range (line 2, column 6)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto profile = SimulationProfile::Parse(c.json);
        ASSERT_FALSE(profile.ok());
        EXPECT_NE(profile.error().find(c.error), std::string::npos) << profile.error();
    }
}

TEST_F(SdkTest, AMalformedOrMissingProfileFileFallsBackToTheDefaultWithAnError) {
    const auto broken = dataFolder() / "broken.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // profile is loaded.
    std::ofstream(broken) << R"({"consent": {"required": tru}})";
    for (const auto& file : {broken, dataFolder() / "absent.json"}) {
        // Cleared for each file, so that messages about the broken one cannot satisfy the checks
        // for the absent one.
        Log::Clear();
        EXPECT_TRUE(SimulationProfile::LoadOrDefault(file) == SimulationProfile{});
        EXPECT_TRUE(LoggedError(file.filename().string())) << file;
        EXPECT_TRUE(LoggedError("using the default profile"));
    }
}

// The names a profile is read by are the names it is written and printed by: a profile changed in every
// enumeration comes back the same from its own text.
TEST_F(SdkTest, AProfileWrittenOutReadsBackTheSame) {
    SimulationProfile p;
    p.consent.answer = ConsentAnswer::Reject;
    p.consent.callbacks = CallbackThread::Worker;
    p.consent.formError = "no form";
    p.mobileAds.banner.loads = {AdLoadOutcome::NoFill, AdLoadOutcome::Error};
    p.mediation.rewarded.defaultShow = AdShowOutcome::Fail;
    p.mediation.rewardAmount = -3;
    p.review.launchError = ReviewErrorCode::InternalError;
    // An answer without a value is a state of its own and has to come back empty, not as the
    // default.
    p.ratingDialog.answer.reset();
    // JSON object keys are strings, so integer keys, a negative one included, must survive the
    // conversion both ways.
    p.gameServices.achievements = {{4, GameServicesResult::AchievementAlreadySubmitted},
                                   {-1, GameServicesResult::NotLoggedIn}};
    p.tracking.answer = TrackingStatus::Restricted;
    p.tracking.delay = 0;
    const std::string text = json::ToJson(p, 2);
    auto back = SimulationProfile::Parse(text);
    ASSERT_TRUE(back.ok()) << back.error() << "\n" << text;
    EXPECT_TRUE(*back == p) << text;
    // The round trip alone would also pass if enumerations were written as numbers, so the text
    // itself is searched. The added quotes make each name match as a whole JSON string.
    for (const char* name : {ToString(ReviewErrorCode::InternalError), ToString(TrackingStatus::Restricted),
                             ToString(GameServicesResult::AchievementAlreadySubmitted), "no-fill", "worker"})
        EXPECT_NE(text.find('"' + std::string(name) + '"'), std::string::npos) << name;
}

}  // namespace
}  // namespace engine
