// The simulation profile loader on any text: a refusal is an error; an accepted profile writes out and reads
// back as the same profile.
#include <cstdint>

#include "engine/json/JsonRecord.h"
#include "engine/sdk/SimulationProfile.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    auto profile = engine::SimulationProfile::Parse(fuzz::AsText(data, size));
    if (!profile) return 0;
    const std::string written = engine::json::ToJson(*profile);
    auto again = engine::SimulationProfile::Parse(written);
    fuzz::Require(again.ok() && *again == *profile, "a written profile does not read back as itself");
    return 0;
}
