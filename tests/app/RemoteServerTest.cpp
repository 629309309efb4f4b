// The loopback remote server with documents far larger than a real one: it rewrites "{server}/" in one pass
// and streams every file, so a large list is served within the game's own request time-out.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "app/RemoteServer.h"
#include "engine/net/Http.h"
#include "engine/net/HttpSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

class RemoteServerTest : public testing_support::EngineTest {
protected:
    RemoteServerTest() { server_ = std::move(app::RemoteServer::Start(served_.path())).value(); }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(served_.path() / name, std::ios::binary | std::ios::trunc) << text;
    }
    // The document fetched as the game fetches one, with the game's time-out and a cap that takes it.
    engine::HttpRequest Fetch(const std::string& name) {
        engine::HttpRequest request =
            engine::Http::Get(server_->BaseUrl() + name, engine::HttpOptions{.maxBodyBytes = 256u << 20});
        auto& http = engine().System<engine::HttpSystem>();
        while (!request.isDone()) {
            http.WaitForActivity(20);
            Step();
        }
        return request;
    }

    testing_support::TempFolder served_;
    std::unique_ptr<app::RemoteServer> server_;
};

// 150 000 entries (22 MB), each naming a picture on the server: every marker is replaced (those cut by the
// server's blocks too), in time for the game's 30 s time-out (a replacement marker by marker, moving the rest
// of the document each time, takes minutes).
TEST_F(RemoteServerTest, AHugeListHasEveryMarkerReplacedAndIsServedInTime) {
    std::string list = "{\"allData\": [";
    std::string expected = list;
    const int entries = 150000;
    const std::string about(80, 'x');
    for (int i = 0; i < entries; ++i) {
        const std::string id = std::to_string(i);
        const std::string entry = std::string(i % 7, ' ') + "{\"gameIdentifier\": \"" + id +
                                  "\", \"about\": \"" + about + "\", \"link\": \"";
        const std::string end = ".png\"}" + std::string(i + 1 < entries ? "," : "");
        list += entry + "{server}/pictures/" + id + end;
        expected += entry + server_->BaseUrl() + "pictures/" + id + end;
    }
    list += "]}{server}/";  // a marker at the very end
    expected += "]}" + server_->BaseUrl();
    Write("list.json", list);
    const engine::HttpRequest request = Fetch("list.json");
    ASSERT_TRUE(request.succeeded()) << request.error();
    EXPECT_EQ(request.text().size(), expected.size());
    EXPECT_TRUE(request.text() == expected) << "a marker was missed or mangled";
}

// Only a JSON document is rewritten: anything else is served byte for byte, however large, and a cut answer
// announces the whole length and sends half of it.
TEST_F(RemoteServerTest, OtherFilesAreStreamedAsTheyAreAndACutAnswerSendsHalf) {
    std::string bytes;
    for (int i = 0; i < 3 * 1024 * 1024; ++i) bytes += static_cast<char>(i * 7 % 251);
    bytes += "{server}/";
    Write("big.bin", bytes);
    const engine::HttpRequest whole = Fetch("big.bin");
    ASSERT_TRUE(whole.succeeded()) << whole.error();
    EXPECT_TRUE(whole.text() == bytes);

    Write("doc.json", std::string(200000, ' ') + "\"{server}/\"");
    server_->SetTruncate(true);
    const engine::HttpRequest cut = Fetch("doc.json");
    EXPECT_EQ(cut.outcome(), engine::HttpOutcome::ConnectionError);
    EXPECT_NE(cut.error().find("transfer closed"), std::string::npos) << cut.error();
}

}  // namespace
