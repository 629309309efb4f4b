/*
 * Forwards the static calls to one KeyValueStore shared by the whole program. The get, set and
 * delete calls go through Store(), which opens the database if none is open, so no set-up call is
 * needed and one made after Close() opens it anew. DataFolder::Root() is read only at that moment,
 * so a changed data folder has no effect until Close() or Reopen().
 */
#include "engine/storage/PlayerPrefs.h"

#include <memory>

#include "engine/core/DataFolder.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {
namespace {

// Returned by reference so that Store() can fill the same pointer that Close() empties.
std::unique_ptr<KeyValueStore>& Current() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

// The reference dies with the next Close() or Reopen(), so use it at once and don't keep it.
KeyValueStore& Store() {
    auto& store = Current();
    if (!store) store = std::make_unique<KeyValueStore>(DataFolder::Root() / "prefs.sqlite");
    return *store;
}

}  // namespace

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

int PlayerPrefs::GetInt(std::string_view key) {
    return Store().GetInt(key, 0);
}
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key) {
    return Store().GetFloat(key, 0.0f);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key) {
    return Store().GetString(key, "");
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

// The store has logged any failure, and the caller (as in the original engine) has nothing to do about it.
void PlayerPrefs::SetInt(std::string_view key, int value) {
    (void)Store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    (void)Store().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    (void)Store().SetString(key, value);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    (void)Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    (void)Store().DeleteAll();
}
void PlayerPrefs::Save() {}

void PlayerPrefs::Reopen() {
    // Must come first: Store() keeps a store that is already open, whatever its path.
    Close();
    Store();
}

void PlayerPrefs::Close() {
    Current().reset();
}

}  // namespace engine
