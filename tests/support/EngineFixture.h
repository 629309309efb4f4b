#pragma once
// The test helper: a fresh engine for each test, stepped by the test with a fixed frame time, and a data
// folder of its own that is removed afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace testing_support {

// A unique empty folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Points the data folder, and with it the prefs store, at `root`: a test that starts in a fresh folder starts
// with no stored preferences, whatever the tests before it stored.
void UseDataFolder(const std::filesystem::path& root);

// The device on line (a local network) or off line, as the game's reachability checks see it.
void SetOnline(bool online);

// A new object made inactive at once, as scenes keep panels and the player's parts until they are needed.
engine::GameObject& Inactive(const std::string& name);

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1, float dt = engine::Engine::kDefaultDelta) { engine_->Step(frames, dt); }
    // Steps until `seconds` of real time have passed.
    void RunFor(double seconds, float dt = engine::Engine::kDefaultDelta) { engine_->RunFor(seconds, dt); }
    engine::Engine& engine() { return *engine_; }
    const std::filesystem::path& dataFolder() const { return data_.path(); }
    // Whether the log holds an error containing `fragment`.
    static bool LoggedError(const std::string& fragment);

private:
    TempFolder data_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
