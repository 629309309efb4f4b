#pragma once
// The game's saved settings and progress, called as the original engine's PlayerPrefs: typed int, float and
// string values by key, with the same defaults (0, 0.0f, "") when a key is missing or holds another type.
// Backed by a KeyValueStore at "<data folder>/prefs.sqlite", opened on first use. Every set is already
// committed when it returns, so Save() has nothing left to do. Main thread only.
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    static bool HasKey(std::string_view key);

    static int GetInt(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key);
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetString(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view defaultValue);

    // A failed write is logged by the store; the value read back stays what is on disk.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // Closes the store and opens it again at the data folder's current place (after a data folder change).
    static void Reopen();
    // Closes the store; the next call opens it again.
    static void Close();
};

}  // namespace engine
