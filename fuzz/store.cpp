// The key/value store opened on damaged bytes, as a crash or a bad disk leaves a prefs file: opening never
// crashes, the keys it gives back read as values, and a store that says it is persistent keeps a new value
// across a reopen (the damaged file is moved aside, never written over in place).
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/storage/KeyValueStore.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    const std::filesystem::path folder = fuzz::DataFolder() / "store";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "prefs.sqlite";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    bool persistent = false;
    {
        engine::KeyValueStore store(file);
        persistent = store.IsPersistent();
        (void)store.GetInt("Last_LevelPROG", 0);
        (void)store.GetFloat("Char_speedo", 0);
        (void)store.GetString("Char_Rot_Sens", "");
        fuzz::Require(store.SetInt("FuzzKey", 7).ok() || !persistent, "a persistent store refused a write");
        fuzz::Require(store.GetInt("FuzzKey", 0) == 7 || !persistent, "a written value did not read back");
    }
    if (persistent) {
        engine::KeyValueStore reopened(file);
        fuzz::Require(reopened.GetInt("FuzzKey", 0) == 7, "a written value was lost across a reopen");
    }
    return 0;
}
