#include "engine/sdk/SimulationProfile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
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
    for (const auto& entry : std::filesystem::directory_iterator(ProfileFile("default").parent_path())) {
        auto profile = SimulationProfile::Read(entry.path());
        EXPECT_TRUE(profile.ok()) << profile.error();
        ++count;
    }
    EXPECT_GE(count, 6);
}

TEST_F(SdkTest, NamedProfilesChangeWhatTheyNameAndKeepTheRest) {
    auto worker = SimulationProfile::Read(ProfileFile("consent-worker-thread"));
    ASSERT_TRUE(worker.ok()) << worker.error();
    EXPECT_EQ(worker->consent.callbacks, CallbackThread::Worker);
    EXPECT_TRUE(worker->consent.required);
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
         "gameServices.achievements.first: expected an achievement number"},
        {R"({"gameServices": {"achievements": {"3": "Done"}}})",
         "gameServices.achievements.3: expected one of"},
        {R"({"mediation": {"rewardAmount": 4294967297}})",
         "mediation.rewardAmount: expected an integer from -2147483648 to 2147483647"},
        {R"({"crossPromotion": {"showEvery": -2147483649}})",
         "crossPromotion.showEvery: expected an integer from -2147483648 to 2147483647"},
        {R"({"crossPromotion": {"showEvery": 18446744073709551615}})",
         "crossPromotion.showEvery: expected an integer from"},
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
    std::ofstream(broken) << R"({"consent": {"required": tru}})";
    for (const auto& file : {broken, dataFolder() / "absent.json"}) {
        Log::Clear();
        EXPECT_TRUE(SimulationProfile::LoadOrDefault(file) == SimulationProfile{});
        EXPECT_TRUE(LoggedError(file.filename().string())) << file;
        EXPECT_TRUE(LoggedError("using the default profile"));
    }
}

}  // namespace
}  // namespace engine
