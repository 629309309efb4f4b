#pragma once
// The persisted key/value store behind PlayerPrefs: one SQLite file of typed int, float and string values.
// Every write is its own transaction, committed before the call returns, so a crash of the game loses nothing
// already set. Commits go to SQLite's write-ahead log beside the file ("-wal", with its index "-shm"), which
// is synced only when it is folded into the file: a power cut may lose the last writes, never the store.
// Reads come from a copy in memory that is changed only after the file has been; a failed write is logged and
// leaves both as they were. A file that is not a store (not a database, another schema, failed integrity
// check) is renamed to "<name>.corrupt-<N>", with its log files, and a fresh store takes its place; a damaged
// store first gives up every key that can still be read, which the fresh store keeps (the log says how many
// were lost). A file that cannot be opened at all for another reason is left alone and the store lives in
// memory for the run (logged either way). A second run on the same file waits up to two seconds for the
// other's statement, at start and on each write. Not thread-safe: the game uses it from the main thread.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

class KeyValueStore {
public:
    explicit KeyValueStore(std::filesystem::path path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // False when the file could not be used and values last only as long as this object.
    bool IsPersistent() const;

    bool HasKey(std::string_view key) const;
    // A key that is missing or holds another type gives the default.
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;

    // A set replaces both the value and its type.
    Result<void> SetInt(std::string_view key, int value);
    Result<void> SetFloat(std::string_view key, float value);
    Result<void> SetString(std::string_view key, std::string_view value);
    Result<void> DeleteKey(std::string_view key);
    Result<void> DeleteAll();

private:
    struct Impl;
    std::filesystem::path path_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
