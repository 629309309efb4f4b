#pragma once
// An engine with the simulated SDKs behind a profile of the test's choosing, stepped at 60 frames a second.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulationProfile.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

class SdkTest : public EngineTest {
protected:
    static std::filesystem::path ProfileFile(std::string_view name) {
        return engine::SimulationProfile::Named(NORVASK_TEST_DATA, name);
    }
    // A profile from assets/profiles/.
    void UseProfile(std::string_view name) {
        auto profile = engine::SimulationProfile::Read(ProfileFile(name));
        ASSERT_TRUE(profile.ok()) << profile.error();
        engine::Sdk::UseProfile(profile.value());
    }
    void UseProfileText(std::string_view json) {
        auto profile = engine::SimulationProfile::Parse(json);
        ASSERT_TRUE(profile.ok()) << profile.error();
        engine::Sdk::UseProfile(profile.value());
    }
    // Steps frames until `done` holds, at most `seconds` of engine time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        for (int frames = static_cast<int>(seconds * 60); !done(); --frames) {
            if (frames <= 0) return false;
            Step();
        }
        return true;
    }
    template <class T, class I>
    static T& Simulated(I& sdk) {
        return dynamic_cast<T&>(sdk);
    }
};

}  // namespace testing_support
