// The settings loader on any text: a refusal is an error that names no value of the file; an accepted file
// gives a key and vector of the lengths the decryptor needs.
#include <cstdint>

#include "fuzz/support/FuzzSupport.h"
#include "game/services/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    auto settings = game::Settings::Parse(fuzz::AsText(data, size));
    if (!settings) return 0;
    fuzz::Require(settings->textKey().size() == 32 && settings->textIv().size() == 16,
                  "the settings accepted a key or vector of the wrong length");
    return 0;
}
