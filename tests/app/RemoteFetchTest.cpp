/*
 * Fetches the remote document from a loopback server and checks what the services of the scene
 * hold after a good, incomplete, failed or offline fetch. The fixture writes the document into a
 * temporary folder, starts the server on it and points the settings at its address. A test may
 * then change the document, the status or the network before it builds the services, starts the
 * check and plays frames. Results are read from service instances and static data, which outlive a
 * single frame and in part the fixture, so set-up and tear-down reset the shared state. The
 * closing test checks path resolution alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/RemoteRunSettings.h"
#include "app/RemoteServer.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/files/DataFiles.h"
#include "engine/net/HttpSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/AdbomAdsManager.h"
#include "game/services/AdsStateManager.h"
#include "game/services/CrossPromoManager.h"
#include "game/services/EventsSystemManager.h"
#include "game/services/MoreGManager.h"
#include "game/services/NewRatingManager.h"
#include "game/services/OneGamePromoManager.h"
#include "game/services/ServersSynchronizationManager.h"
#include "game/services/Settings.h"
#include "game/services/SocialMediaManager.h"
#include "game/services/TextDecryptor.h"
#include "game/shared/SpecialRemoteData.h"
#include "scenes/RemoteServices.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::EventsSystemManager;
constexpr const char* kDocument = "NorvaskThreeRemoteConfigDoc1.json";

// Returns a fresh copy for each call, so a test can erase or edit records freely. A file that
// cannot be opened leaves the text empty, and parsing that throws, so the test fails here instead
// of running on an empty document.
nlohmann::json ShippedDocument() {
    std::ifstream in(std::string(NORVASK_SOURCE_DIR) + "/assets/remote/" + kDocument);
    std::ostringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// The services of the first scene, fetching from a loopback server that serves a folder of the test's own.
class RemoteFetch : public testing_support::EngineTest {
protected:
    // The order matters: the document is on disk before the server starts, and the server must be
    // running before the run settings load, because they take its base address.
    RemoteFetch() {
        engine::PlayerPrefs::Reopen();
        game::SpecialRemoteData::ResetToStart();
        Serve(ShippedDocument());
        server_ = std::move(app::RemoteServer::Start(docs_.path())).value();
        const auto shipped = game::Settings::DefaultFile(NORVASK_SOURCE_DIR);
        EXPECT_TRUE(game::Settings::Load(shipped).ok());
        EXPECT_TRUE(app::LoadRemoteRunSettings(shipped, server_->BaseUrl()).ok());
    }
    // The time scale, the preferences and the received special data are static, so values left by
    // one test would leak into the next.
    ~RemoteFetch() override {
        engine::Time::timeScale = 1;
        engine::PlayerPrefs::Close();
        game::SpecialRemoteData::ResetToStart();
    }

    // The temporary stream closes at the end of the statement, so the whole document is on disk
    // before a later request can read it. A second call replaces the first text.
    void Serve(const nlohmann::json& document) {
        std::ofstream(docs_.path() / kDocument, std::ios::trunc) << document.dump(4);
    }
    void BuildAndStart() {
        scenes::BuildRemoteServices();
        EventsSystemManager::instance->StartCheckingForMetaData();
    }
    // Frames of 1/60 s; before each, the requests in flight run to their end, as the console does it.
    void Play(double seconds, const std::function<void()>& eachFrame = {}) {
        auto& http = engine().System<engine::HttpSystem>();
        // Adding 0.5 rounds to the nearest frame, since the product may fall just below a whole
        // number: 29.9 s is meant to be 1794 frames, not 1793.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
            // This limit is in real time and starts anew for each frame: a request that hangs
            // delays a frame by about five seconds, after which the frame runs anyway.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (http.inFlight() > 0 && std::chrono::steady_clock::now() < deadline)
                http.WaitForActivity(5);
            Step(1, 1.0f / 60.0f);
            // Called after the step, so it sees the clock and the requests as this frame left
            // them.
            if (eachFrame) eachFrame();
        }
    }
    int Requests() const { return server_->RequestsFor(kDocument); }

    testing_support::TempFolder docs_;
    std::unique_ptr<app::RemoteServer> server_;
};

// Whether each consumer, in the order of the distribution, has received its record.
std::vector<bool> Received() {
    // The positions are what the parameterised test compares, so the order here must follow the
    // distribution. The first entry is negated because its record shows up as an option turned
    // off; the others turn true on receipt.
    return {
        !game::AdbomAdsManager::Instance->ShowGdprOptions,  // the document switches it off
        game::AdbomAdsManager::Instance->AppOpenAdsSystemIsON(),
        game::SocialMediaManager::instance->StateHasBeenDetected(),
        game::MoreGManager::instance->MoreGamesDataRequested(),
        game::ServersSynchronizationManager::instance->MonitoringIsOn(),
        game::OneGamePromoManager::instance->PromoteChapterTwoIsON(),
        game::NewRatingManager::Instance->StateHasBeenDetected(),
        game::CrossPromoManager::instance->CrossPromoSystemIsON(),
        engine::PlayerPrefs::HasKey(game::AdsStateManager::PREF_CHECKIN_DONE),
        game::SpecialRemoteData::dataReceived,
    };
}

struct MissingRecord {
    const char* member;    // left out of the document; "" leaves nothing out
    int reachedConsumers;  // consumers that received their record before the distribution broke
};

class FanOutOrder : public RemoteFetch, public ::testing::WithParamInterface<MissingRecord> {};

}  // namespace

// One record is erased per case. Without "socialMetaData" the count is 2, so the first two flags
// must be true, the other eight false, and the document must not count as applied.
TEST_P(FanOutOrder, ConsumersBeforeAMissingRecordReceiveTheirsAndNoneAfter) {
    nlohmann::json document = ShippedDocument();
    // These two values are forced so that receipt can be seen in the flags, whatever the shipped
    // document says.
    document["appOpenAdsMetaData"]["showGdprOptions"] = false;
    document["gleyCrossPromoMetaData"]["gleyCrossPromoIsON"] = true;
    if (*GetParam().member) document.erase(GetParam().member);
    Serve(document);
    BuildAndStart();
    // Well under the ten seconds before a retry, so the flags show the work of a single attempt.
    Play(1.5);
    std::vector<bool> expected(10, false);
    for (int i = 0; i < GetParam().reachedConsumers; ++i) expected[i] = true;
    EXPECT_EQ(Received(), expected) << GetParam().member;
    EXPECT_EQ(EventsSystemManager::instance->MetaDataApplied(), GetParam().reachedConsumers == 10);
}

// The first two cases both give 0, since losing either record stops the distribution before any
// flag changes. No case gives 8: the ninth flag is the check-in preference, and the next record
// that can be missing is the special data, at 9.
INSTANTIATE_TEST_SUITE_P(
    RemoteFetch, FanOutOrder,
    ::testing::Values(MissingRecord{"gleyAdsMetaData", 0}, MissingRecord{"appOpenAdsMetaData", 0},
                      MissingRecord{"socialMetaData", 2}, MissingRecord{"moreGamesPromMetaData", 3},
                      MissingRecord{"internetMonitorMetaData", 4}, MissingRecord{"oneGamePromoMetaData", 5},
                      MissingRecord{"ratingManagerMetaData", 6}, MissingRecord{"gleyCrossPromoMetaData", 7},
                      MissingRecord{"specialGameMetaData", 9}, MissingRecord{"", 10}));

TEST_F(RemoteFetch, AnErrorStatusIsTriedNineTimesTenSecondsApartThenFailsOnce) {
    server_->SetStatus(500);
    BuildAndStart();
    std::vector<double> requestTimes;
    int seen = 0;
    // Nine attempts span eight gaps of about 10.02 s, some 80 s in all. The remaining 40 s would
    // reveal a tenth request.
    Play(120, [&] {
        // The clock has already moved on when this runs, so one frame is taken off to get the time
        // of the request; the first one then lands on 0.
        if (Requests() > seen) requestTimes.push_back(engine::Time::time() - 1.0 / 60), ++seen;
    });
    // Each retry comes 10 s of game time after the failure, which the answer brings one frame after its
    // request.
    ASSERT_EQ(requestTimes.size(), 9u) << "the first attempt and eight retries";
    EXPECT_NEAR(requestTimes[0], 0, 1e-6);
    for (std::size_t i = 1; i < requestTimes.size(); ++i)
        EXPECT_NEAR(requestTimes[i] - requestTimes[i - 1], 10 + 1.0 / 60, 1e-3) << "retry " << i;
    // Giving up still informs the consumers: the monitor starts with the threshold 70, and the
    // social service counts its state as detected with the promotion off.
    auto& monitor = *game::ServersSynchronizationManager::instance;
    EXPECT_TRUE(monitor.MonitoringIsOn());
    EXPECT_FLOAT_EQ(monitor.MonitoringThreshold(), 70);
    EXPECT_FALSE(game::SocialMediaManager::instance->SocialMediaPromoIsON());
    EXPECT_TRUE(game::SocialMediaManager::instance->StateHasBeenDetected());
}

TEST_F(RemoteFetch, OfflineChecksEveryFiveSecondsTellTheMonitorOnceAndFetchWhenTheNetworkReturns) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    BuildAndStart();
    // Checks fall at 0, 5, 10, 15, 20 and 25 s; the seventh, at 30 s, lies just beyond this
    // stretch.
    Play(29.9);
    EXPECT_FALSE(game::ServersSynchronizationManager::instance->MonitoringIsOn()) << "six checks so far";
    Play(0.2);
    EXPECT_TRUE(game::ServersSynchronizationManager::instance->MonitoringIsOn()) << "told at the seventh";
    EXPECT_FLOAT_EQ(game::ServersSynchronizationManager::instance->MonitoringThreshold(), 50);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Requests(), 0);
    // Runs from 30.1 s to 35.1 s and so takes in the check at 35 s, the first to find the network
    // back.
    Play(5);
    EXPECT_EQ(Requests(), 1);
    Play(1.1);
    EXPECT_TRUE(EventsSystemManager::instance->MetaDataApplied());
}

TEST_F(RemoteFetch, AMissingConsumerIsSkippedAndTheOthersReceiveTheirRecords) {
    scenes::BuildRemoteServices();
    engine::Destroy(game::SocialMediaManager::instance->gameObject());
    // The destruction takes effect during a frame, so one must pass before the instance reads as
    // gone and the distribution can meet the gap.
    Step();
    ASSERT_FALSE(game::SocialMediaManager::instance);
    EventsSystemManager::instance->StartCheckingForMetaData();
    Play(1.5);
    EXPECT_TRUE(EventsSystemManager::instance->MetaDataApplied());
    EXPECT_EQ(Requests(), 1);
    EXPECT_TRUE(game::SpecialRemoteData::dataReceived);
}

TEST_F(RemoteFetch, TheFinalFailureLeavesWhatAnEarlierPartialDistributionApplied) {
    nlohmann::json document = ShippedDocument();
    document.erase("gleyCrossPromoMetaData");  // every attempt breaks at the cross-promotion
    Serve(document);
    BuildAndStart();
    // Long enough for all nine attempts. Each one serves the consumers ahead of the
    // cross-promotion again before it breaks, so the values below come from the document, although
    // the final failure follows.
    Play(100);
    EXPECT_EQ(Requests(), 9);
    EXPECT_TRUE(game::SocialMediaManager::instance->SocialMediaPromoIsON());
    EXPECT_EQ(game::SocialMediaManager::instance->YoutubeLink(),
              "https://example.invalid/norvask3/video-channel");
    EXPECT_TRUE(game::OneGamePromoManager::instance->PromoteChapterTwoIsON());
    EXPECT_FLOAT_EQ(game::ServersSynchronizationManager::instance->MonitoringThreshold(), 600)
        << "the monitor keeps the remote threshold, not the failure's 70";
}

TEST_F(RemoteFetch, AnAddressPieceThatDoesNotDecipherFailsTheAttemptAndIsRetried) {
    scenes::BuildRemoteServices();
    // A key source that refuses every text: the pieces cannot be deciphered.
    game::TextDecryptor::SetKeySource(
        [] { return engine::Result<game::TextDecryptor::Keys>(engine::Fail("no key")); });
    EventsSystemManager::instance->StartCheckingForMetaData();
    Play(100);
    // The key source is set through a static call, so it is put back before the checks and does
    // not stay for later tests.
    game::TextDecryptor::SetKeySource(nullptr);
    EXPECT_EQ(EventsSystemManager::instance->FetchRetryCount(), 8);
    EXPECT_FLOAT_EQ(game::ServersSynchronizationManager::instance->MonitoringThreshold(), 70)
        << "the failure fan-out ran after the ninth attempt";
}

TEST_F(RemoteFetch, TheLocalCopyIsTheParsedDocumentWrittenWithAFourSpaceIndent) {
    BuildAndStart();
    Play(1.5);
    const auto& manager = *EventsSystemManager::instance;
    auto copy = engine::DataFiles::ReadAllText(manager.MetaDataCacheFileName());
    ASSERT_TRUE(copy.ok()) << copy.error();
    // The file is compared with the manager's own serialisation, not with the served text; the
    // next check then pins the indent by looking at a nested member.
    EXPECT_EQ(*copy, manager.ReadAllGameMetaData().ToJson());
    EXPECT_NE(copy->find("\n    \"socialMetaData\": {\n        \"SocialPromotionIsON\": true"),
              std::string::npos);
}

TEST(RemoteServer, ServesOnlyPlainFilesInsideItsFolder) {
    testing_support::TempFolder root;
    std::filesystem::create_directories(root.path() / "served" / "MoreGames");
    std::ofstream(root.path() / "served" / "doc.json") << "{}";
    std::ofstream(root.path() / "served" / "MoreGames" / "list.json") << "{}";
    std::ofstream(root.path() / "secret.txt") << "outside";
    // The link lies inside the served folder but its target does not, so a check of the path text
    // alone would let it through.
    std::filesystem::create_symlink(root.path() / "secret.txt", root.path() / "served" / "link.txt");
    const auto folder = root.path() / "served";
    // The form of the path counts, not just where it leads: "/MoreGames/../doc.json" would end at
    // a served file and is refused all the same, as are a doubled slash, a "." step, a trailing
    // slash and a missing leading slash.
    const struct {
        const char* path;
        bool served;
    } kCases[] = {
        {"/doc.json", true},       {"/MoreGames/list.json", true},
        {"/../secret.txt", false}, {"/MoreGames/../doc.json", false},
        {"/link.txt", false},      {"//doc.json", false},
        {"/./doc.json", false},    {"/MoreGames", false},
        {"doc.json", false},       {"/missing.json", false},
        {"/doc.json/", false},     {"/MoreGames\\list.json", false},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(app::RemoteServer::Resolve(folder, c.path).ok(), c.served) << c.path;
}
