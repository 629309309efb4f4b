#include "tests/support/EngineFixture.h"

#include <atomic>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/storage/PlayerPrefs.h"

namespace testing_support {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("norvask-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void UseDataFolder(const std::filesystem::path& root) {
    engine::DataFolder::SetRoot(root);
    // The prefs store stays open on the folder it was first opened in; closed, it opens again in this one on
    // its next use.
    engine::PlayerPrefs::Close();
}

void SetOnline(bool online) {
    engine::Application::SetInternetReachability(
        online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
               : engine::NetworkReachability::NotReachable);
}

engine::GameObject& Inactive(const std::string& name) {
    engine::GameObject& o = engine::GameObject::Create(name);
    o.SetActive(false);
    return o;
}

EngineTest::EngineTest() {
    engine::Log::Clear();
    UseDataFolder(data_.path());
    engine::Physics::ResetSettings();  // process-wide: one test's setting must not leak into the next
    engine_ = std::make_unique<engine::Engine>();
}

EngineTest::~EngineTest() {
    engine_.reset();
    UseDataFolder(engine::DataFolder::DefaultRoot());
}

bool EngineTest::LoggedError(const std::string& fragment) {
    for (const auto& e : engine::Log::Entries())
        if (e.level == engine::LogLevel::Error && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace testing_support
