#pragma once
// A fresh, empty data folder for one test of the engine layer, with no engine around it: DataFolder::Root()
// points into it until the test ends, then it is removed.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/DataFolder.h"
#include "tests/support/EngineFixture.h"

namespace engine::testing {

class TempDataFolder : public ::testing::Test {
protected:
    TempDataFolder() { testing_support::UseDataFolder(folder_.path()); }
    ~TempDataFolder() override { testing_support::UseDataFolder(DataFolder::DefaultRoot()); }

    const std::filesystem::path& Root() const { return folder_.path(); }

private:
    testing_support::TempFolder folder_;
};

}  // namespace engine::testing
