/*
 * Exercises a typed key/value store kept in a SQLite file, through normal use, failed and delayed
 * writes, and damaged files. Most tests write through one store and read through another opened
 * later on the same path, which tells what reached the disk from what the first store merely
 * remembers. Plain file helpers and separate SQLite connections play the part of outside programs:
 * they damage the file, edit rows or hold its lock. A replaced sleep in SQLite's file layer makes
 * lock waits instant and lets a test release a lock at the moment a wait begins.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TempDataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact for comparison with a saved copy. A file that cannot be opened
// reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the file held. The stream is a temporary, so the bytes are flushed and the
// file closed when the statement ends.
void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL on the file through a connection of its own, as another program (or a crafted file) would.
void ExecOn(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper alone; the calling test carries on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // SQLite allocates the message, so it is released here; when there was no error the pointer is
    // null and freeing it does nothing.
    sqlite3_free(error);
    sqlite3_close(db);
}

// SQLite waits for a lock by asking its file layer to sleep. This layer is the default one with a sleep that
// returns at once and first runs the test's hook, so a test can release a lock exactly when a store starts to
// wait for it, and a wait that runs out costs no time.
class HookedSleep {
public:
    // Registers the layer once per process, then resets the counter and the hook on each call, so
    // one test's waits do not leak into the next. A connection picks its file layer when it is
    // opened, so this must run before a test opens a store.
    static void Install() {
        static const bool installed = [] {
            // SQLite keeps the pointer it is given, so the copy has to be static. Copying the
            // default layer leaves all its other file operations as they were.
            static sqlite3_vfs vfs = *sqlite3_vfs_find(nullptr);
            vfs.zName = "norvask-test-hooked-sleep";
            vfs.xSleep = [](sqlite3_vfs*, int microseconds) {
                ++calls_;
                // The exchange empties the hook before running it, so a wait that happens inside
                // the hook cannot start it again.
                if (hook_) std::exchange(hook_, nullptr)();
                return microseconds;
            };
            // The 1 makes this the default layer, used by each later open that names no other.
            return sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
        }();
        ASSERT_TRUE(installed);
        calls_ = 0;
        hook_ = nullptr;
    }
    // Runs once, on the next wait.
    static void OnNextWait(std::function<void()> hook) { hook_ = std::move(hook); }
    static int Waits() { return calls_; }

private:
    // SQLite calls the sleep through a plain function pointer, which can capture nothing, so the
    // hook and the counter are static.
    static inline std::function<void()> hook_;
    static inline int calls_ = 0;
};

class KeyValueStoreTest : public testing::TempDataFolder {
protected:
    void SetUp() override {
        Log::Clear();
        HookedSleep::Install();
    }
    fs::path StorePath() const { return Root() / "prefs.sqlite"; }
    // Each call opens a further store on the same file, even while earlier ones are open. A test
    // that wants the first one closed must end its scope, and a store used as a temporary closes
    // at the end of the statement.
    std::unique_ptr<KeyValueStore> Open() { return std::make_unique<KeyValueStore>(StorePath()); }
};

struct Kept {
    std::string key;
    // The alternative held decides which setter and getter the helpers below use for the key.
    std::variant<int, float, std::string> value;
};

// Values at the edges of each type, where a detour through text, a narrower type or a C string
// would show. One third has no exact binary or short decimal form, and the string with a NUL is
// built with its length because the literal alone would stop after "a".
const std::vector<Kept> kKept = {
    {"zero", 0},
    {"lowest int", INT_MIN},
    {"highest int", INT_MAX},
    {"negative float", -1234.5f},
    {"smallest float", std::numeric_limits<float>::denorm_min()},
    {"highest float", std::numeric_limits<float>::max()},
    {"infinity", std::numeric_limits<float>::infinity()},
    {"float one third", 1.0f / 3.0f},
    {"empty string", ""},
    {"numeric string", "12"},
    {"UTF-8 string", "Глава 2 — чердак ✓"},
    {"string with NUL", std::string("a\0b", 3)},
    {"long string", std::string(100000, 'x')},
    {"", 42},  // the empty key is a key like any other
};

void SetAll(KeyValueStore& store) {
    for (const auto& k : kKept) {
        Result<void> set = std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The branches must be chosen at compile time: the lambda is compiled for each
                // alternative, and a string passed to SetInt would not compile.
                if constexpr (std::is_same_v<V, int>)
                    return store.SetInt(k.key, v);
                else if constexpr (std::is_same_v<V, float>)
                    return store.SetFloat(k.key, v);
                else
                    return store.SetString(k.key, v);
            },
            k.value);
        ASSERT_TRUE(set.ok()) << set.error();
    }
}

void ExpectAll(const KeyValueStore& store) {
    for (const auto& k : kKept) {
        SCOPED_TRACE(k.key);
        EXPECT_TRUE(store.HasKey(k.key));
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The fallbacks -7, -7.0f and "default" occur nowhere among the kept values, so a
                // key that is missing or has the wrong type cannot pass by accident.
                if constexpr (std::is_same_v<V, int>)
                    EXPECT_EQ(store.GetInt(k.key, -7), v);
                else if constexpr (std::is_same_v<V, float>)
                    EXPECT_EQ(store.GetFloat(k.key, -7.0f), v);
                else
                    EXPECT_EQ(store.GetString(k.key, "default"), v);
            },
            k.value);
    }
}

TEST_F(KeyValueStoreTest, KeepsEveryTypeOfValueExactlyAcrossReopen) {
    {
        auto store = Open();
        EXPECT_TRUE(store->IsPersistent());
        SetAll(*store);
        ExpectAll(*store);
    }
    auto reopened = Open();
    ExpectAll(*reopened);
    EXPECT_FALSE(reopened->HasKey("never set"));
    // The log is not cleared between the two openings, so this covers both the first start and the
    // reopening.
    EXPECT_FALSE(Log::Contains("Key/value store"));
}

TEST_F(KeyValueStoreTest, GetOfAnotherTypeGivesTheDefault) {
    auto store = Open();
    // All three keys hold a five in a different type, so a getter that converted would return 5
    // and not the fallback.
    ASSERT_TRUE(store->SetInt("int", 5).ok());
    ASSERT_TRUE(store->SetFloat("float", 5.0f).ok());
    ASSERT_TRUE(store->SetString("string", "5").ok());
    auto reopened = Open();
    // The first store answers after its own writes, the second after loading the file; both must
    // keep the types apart.
    for (const KeyValueStore* s : {store.get(), reopened.get()}) {
        EXPECT_EQ(s->GetFloat("int", -1.0f), -1.0f);
        EXPECT_EQ(s->GetString("int", "d"), "d");
        EXPECT_EQ(s->GetInt("float", -1), -1);
        EXPECT_EQ(s->GetString("float", "d"), "d");
        EXPECT_EQ(s->GetInt("string", -1), -1);
        EXPECT_EQ(s->GetFloat("string", -1.0f), -1.0f);
        EXPECT_EQ(s->GetInt("missing", -1), -1);
    }
}

TEST_F(KeyValueStoreTest, SetReplacesTheValueAndItsType) {
    {
        auto store = Open();
        ASSERT_TRUE(store->SetInt("level", 3).ok());
        ASSERT_TRUE(store->SetString("level", "attic").ok());
        // The old int must be gone, not hidden behind the string: a key has one value and one
        // type.
        EXPECT_EQ(store->GetInt("level", -1), -1);
        EXPECT_EQ(store->GetString("level", ""), "attic");
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("level", -1), -1);
    EXPECT_EQ(reopened->GetString("level", ""), "attic");
}

TEST_F(KeyValueStoreTest, DeleteKeyAndDeleteAllAreKept) {
    {
        auto store = Open();
        SetAll(*store);
        ASSERT_TRUE(store->DeleteKey("zero").ok());
        // Deleting a key that does not exist counts as success.
        ASSERT_TRUE(store->DeleteKey("was never there").ok());
        EXPECT_FALSE(store->HasKey("zero"));
        EXPECT_TRUE(store->HasKey("lowest int"));
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("zero"));
        EXPECT_EQ(store->GetInt("highest int", 0), INT_MAX);
        ASSERT_TRUE(store->DeleteAll().ok());
        EXPECT_FALSE(store->HasKey("highest int"));
    }
    auto reopened = Open();
    for (const auto& k : kKept) EXPECT_FALSE(reopened->HasKey(k.key)) << k.key;
    ASSERT_TRUE(reopened->SetInt("after", 1).ok());
    // Opens one more store while the other is still open, so the value must already be committed
    // to the file.
    EXPECT_EQ(Open()->GetInt("after", 0), 1);
}

TEST_F(KeyValueStoreTest, SqlInKeysAndValuesIsStoredLiterally) {
    const std::vector<std::string> texts = {
        "'; DROP TABLE prefs; --", "x'); DELETE FROM prefs; --", "\" OR 1=1 --", "?1", ":key", "%_", "prefs",
    };
    {
        auto store = Open();
        ASSERT_TRUE(store->SetInt("keep me", 1).ok());
        // Each text serves as the key and as part of the value, so both go through the write, and
        // later the read, unaltered.
        for (const auto& t : texts) ASSERT_TRUE(store->SetString(t, t + " value").ok());
        // Were the key taken as a pattern, this would remove every row, and the reads after
        // reopening would fail.
        ASSERT_TRUE(store->DeleteKey("%").ok());  // no pattern matching either
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("keep me", 0), 1);
    for (const auto& t : texts) EXPECT_EQ(reopened->GetString(t, ""), t + " value") << t;
}

// Another connection holding the write lock makes our write fail, as a full disk or an I/O error would.
TEST_F(KeyValueStoreTest, FailedWriteIsLoggedAndChangesNothing) {
    auto store = Open();
    ASSERT_TRUE(store->SetInt("coins", 10).ok());
    ASSERT_TRUE(store->SetString("name", "Ann").ok());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(StorePath().c_str(), &other), SQLITE_OK);
    // The lock is held through all four failing calls below. No hook is set, so nothing releases
    // it, and the replaced sleep lets each wait run out quickly.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    auto set = store->SetInt("coins", 99);
    EXPECT_FALSE(set.ok());
    EXPECT_NE(set.error().find("cannot set \"coins\""), std::string::npos) << set.error();
    EXPECT_FALSE(store->SetInt("new key", 1).ok());
    EXPECT_FALSE(store->DeleteKey("name").ok());
    EXPECT_FALSE(store->DeleteAll().ok());
    EXPECT_TRUE(Log::Contains("cannot set \"coins\""));
    // What the store answers must not run ahead of the file: a refused write leaves the old value
    // readable in the same store.
    EXPECT_EQ(store->GetInt("coins", 0), 10);
    EXPECT_FALSE(store->HasKey("new key"));
    EXPECT_EQ(store->GetString("name", ""), "Ann");

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("coins", 0), 10);
    EXPECT_FALSE(reopened->HasKey("new key"));
    EXPECT_EQ(reopened->GetString("name", ""), "Ann");
    ASSERT_TRUE(store->SetInt("coins", 11).ok());  // the store works again once the lock is gone
}

TEST_F(KeyValueStoreTest, NanIsRefusedAndTheOldValueKept) {
    auto store = Open();
    ASSERT_TRUE(store->SetFloat("volume", 0.5f).ok());
    // SQLite turns a bound NaN into NULL, so it could not be read back as the float it was. The
    // set fails, and the 0.5 stays both in the open store and in the file.
    EXPECT_FALSE(store->SetFloat("volume", std::nanf("")).ok());
    EXPECT_TRUE(Log::Contains("NaN"));
    EXPECT_EQ(store->GetFloat("volume", 0), 0.5f);
    EXPECT_EQ(Open()->GetFloat("volume", 0), 0.5f);
}

// A named way to spoil the store file. The function pointer accepts lambdas without captures, so
// each case gets all it needs from the path.
struct Damage {
    const char* name;
    void (*make)(const fs::path& store);
};

// Some cases are not readable databases; others are valid SQLite files whose tables are not
// exactly what the store expects. Both kinds must end up the same way, moved aside.
const Damage kDamages[] = {
    {"garbage bytes",
     [](const fs::path& p) { WriteFile(p, "this is not a database, just some garbage\x01\x02"); }},
    {"a SQLite file with another table",
     [](const fs::path& p) { ExecOn(p, "CREATE TABLE scores (name TEXT, points INTEGER)"); }},
    {"our table and another one",
     [](const fs::path& p) {
         // The prefs table alone would not be the trouble here: one extra table is enough for the
         // file to be treated as foreign.
         ExecOn(p,
                "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);"
                "CREATE TABLE extra (x)");
     }},
    {"our table name with other columns", [](const fs::path& p) { ExecOn(p, "CREATE TABLE prefs (k, v)"); }},
    {"our columns without the primary key",
     [](const fs::path& p) { ExecOn(p, "CREATE TABLE prefs (key TEXT, type TEXT, value)"); }},
    {"a store with a damaged page",
     [](const fs::path& p) {
         {
             // The inner scope closes the store first, so that its pages are in the main file when
             // the bytes are read.
             KeyValueStore store(p);
             // 40 values of 300 characters make at least 12000 bytes, which spreads the data over
             // several pages.
             for (int i = 0; i < 40; ++i)
                 ASSERT_TRUE(store.SetString("key " + std::to_string(i), std::string(300, 'v')).ok());
         }
         std::string bytes = ReadFile(p);
         ASSERT_GT(bytes.size(), 8192u);
         // With SQLite's default page size of 4096 these 64 bytes are the start of the second
         // page, where the page's own header lies. The size check above keeps the range inside the
         // file.
         for (std::size_t i = 4096; i < 4096 + 64; ++i) bytes[i] = '\xA5';
         WriteFile(p, bytes);
     }},
};

TEST_F(KeyValueStoreTest, DamagedFileIsMovedAsideAndAFreshStoreUsed) {
    for (const auto& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        // Starts from an empty folder each time; otherwise the second case would find corrupt-1
        // taken and get another name.
        fs::remove_all(Root());
        fs::create_directories(Root());
        Log::Clear();
        damage.make(StorePath());
        // Taken after the damage and before the store opens, to show later that the file was moved
        // aside byte for byte.
        const std::string original = ReadFile(StorePath());
        {
            auto store = Open();
            EXPECT_TRUE(store->IsPersistent());
            EXPECT_TRUE(Log::Contains("is damaged"));
            EXPECT_TRUE(Log::Contains("prefs.sqlite.corrupt-1"));
            // Just the damaged-page case ever wrote this key, and there too it must not appear in
            // the fresh store.
            EXPECT_FALSE(store->HasKey("key 1"));
            ASSERT_TRUE(store->SetInt("fresh", 7).ok());
        }
        EXPECT_EQ(ReadFile(Root() / "prefs.sqlite.corrupt-1"), original);
        // The second opening must be quiet: the damage is dealt with once and the fresh file is
        // sound.
        Log::Clear();
        EXPECT_EQ(Open()->GetInt("fresh", 0), 7);
        EXPECT_FALSE(Log::Contains("Key/value store"));
    }
}

// The write-ahead log and its index belong to the file they sit beside: a fresh store must not take them
// over, and closing the damaged one must neither fold the log into it nor delete it.
TEST_F(KeyValueStoreTest, DamagedFileTakesItsLogFilesAside) {
    WriteFile(StorePath(), "garbage, not a database");
    fs::path log = StorePath(), index = StorePath();
    // The += on a path appends to the file name without a separator, giving "prefs.sqlite-wal",
    // the name under which SQLite looks for the log.
    WriteFile(log += "-wal", "the damaged store's log");
    WriteFile(index += "-shm", "the damaged store's log index");
    {
        auto store = Open();
        EXPECT_TRUE(store->IsPersistent());
        ASSERT_TRUE(store->SetInt("fresh", 7).ok());
    }
    // The suffix follows the new name, so the moved file and its log still belong together for
    // SQLite.
    EXPECT_EQ(ReadFile(Root() / "prefs.sqlite.corrupt-1-wal"), "the damaged store's log");
    EXPECT_TRUE(fs::exists(Root() / "prefs.sqlite.corrupt-1-shm")) << "the index (SQLite rewrites it)";
    Log::Clear();
    EXPECT_EQ(Open()->GetInt("fresh", 0), 7);
    EXPECT_FALSE(Log::Contains("Key/value store"));
}

// A kill leaves the store's files as they are while it is open: whatever was committed is in them (in the
// write-ahead log until it is folded into the file), and the next run reads it without a warning.
TEST_F(KeyValueStoreTest, CommittedWritesSurviveAKillOfTheRun) {
    const fs::path killed = Root() / "killed";
    fs::create_directories(killed);
    {
        auto store = Open();
        SetAll(*store);
        ASSERT_TRUE(store->DeleteKey("zero").ok());
        // Copied while the store is open, because closing the last connection folds the log into
        // the file and deletes it. The side files may be absent, hence the check.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::path file = StorePath();
            file += suffix;
            if (fs::exists(file)) fs::copy_file(file, killed / ("prefs.sqlite" + std::string(suffix)));
        }
    }
    Log::Clear();
    KeyValueStore reopened(killed / "prefs.sqlite");
    EXPECT_TRUE(reopened.IsPersistent());
    // The deletion was the last write before the copy, so this shows that even the newest commit
    // is there.
    EXPECT_FALSE(reopened.HasKey("zero"));
    EXPECT_EQ(reopened.GetString("long string", ""), std::string(100000, 'x'));
    EXPECT_EQ(reopened.GetInt("highest int", 0), INT_MAX);
    EXPECT_EQ(Log::Count(), 0u);
}

TEST_F(KeyValueStoreTest, EachDamagedFileGetsItsOwnName) {
    for (int round = 1; round <= 3; ++round) {
        // Overwrites the fresh store left by the round before, which was closed when that round
        // ended. Each round therefore brings new damage, and the names must run on from 1 to 3
        // without replacing an earlier file.
        WriteFile(StorePath(), "garbage " + std::to_string(round));
        auto store = Open();
        EXPECT_TRUE(store->IsPersistent());
    }
    for (int round = 1; round <= 3; ++round)
        EXPECT_EQ(ReadFile(Root() / ("prefs.sqlite.corrupt-" + std::to_string(round))),
                  "garbage " + std::to_string(round));
}

TEST_F(KeyValueStoreTest, RowEditedToAMismatchedValueIsSkippedAndTheRestKept) {
    ASSERT_TRUE(Open()->SetInt("coins", 10).ok());
    // Both rows claim to be ints: one holds text, the other 5000000000, above the int maximum of
    // 2147483647. Neither may be cut down or turned into 0.
    ExecOn(StorePath(),
           "INSERT INTO prefs VALUES ('bad', 'int', 'not a number'), ('big', 'int', 5000000000)");
    auto store = Open();
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("coins", 0), 10);
    EXPECT_FALSE(store->HasKey("bad"));
    EXPECT_FALSE(store->HasKey("big"));
    EXPECT_TRUE(Log::Contains("ignoring key \"bad\""));
    // Bad rows do not make the file damaged, so it stays in place.
    EXPECT_FALSE(fs::exists(Root() / "prefs.sqlite.corrupt-1"));
}

// A file that cannot be opened may still hold good values, so it is not moved; the run goes on in memory.
TEST_F(KeyValueStoreTest, UnopenableFileIsLeftAloneAndTheStoreLivesInMemory) {
    // A folder at the store's path is something SQLite cannot open as a database; the file inside
    // shows whether anything was touched.
    fs::create_directories(StorePath());
    WriteFile(StorePath() / "inside", "kept");
    auto store = Open();
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(Log::Contains("cannot be used"));
    EXPECT_TRUE(fs::is_directory(StorePath()));
    EXPECT_EQ(ReadFile(StorePath() / "inside"), "kept");
    EXPECT_FALSE(fs::exists(Root() / "prefs.sqlite.corrupt-1"));
    ASSERT_TRUE(store->SetString("name", "Ann").ok());
    EXPECT_EQ(store->GetString("name", ""), "Ann");
}

// Holds the write lock on the store file as another run in the middle of a write does.
class OtherRunWriting {
public:
    // Needs the prefs table to exist, so a store must have been opened on the path before. The
    // inserted row stays uncommitted, and the lock held, until Commit. EXPECT is used because
    // ASSERT returns and does not compile in a constructor.
    explicit OtherRunWriting(const fs::path& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "INSERT OR REPLACE INTO prefs VALUES ('chapter', 'int', 2)", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
    }
    // Closing without a Commit rolls the open transaction back.
    ~OtherRunWriting() { sqlite3_close(db_); }
    void Commit() { EXPECT_EQ(sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK); }

private:
    sqlite3* db_ = nullptr;
};

TEST_F(KeyValueStoreTest, SecondStoreOnTheFileWaitsForTheFirstsWriteAtStart) {
    auto first = Open();
    ASSERT_TRUE(first->SetInt("coins", 10).ok());
    OtherRunWriting writing(StorePath());
    // The lock is released inside the second store's first wait, so opening succeeds only if the
    // store waits and then tries again.
    HookedSleep::OnNextWait([&] { writing.Commit(); });
    auto second = Open();
    // Proves that the lock was really met; without it the test would also pass if the two never
    // collided.
    EXPECT_GT(HookedSleep::Waits(), 0);
    EXPECT_TRUE(second->IsPersistent());
    EXPECT_FALSE(Log::Contains("cannot be used"));
    EXPECT_EQ(second->GetInt("coins", 0), 10);
    // The row was committed during the wait, so the second store must have loaded its values after
    // the wait, not before.
    EXPECT_EQ(second->GetInt("chapter", 0), 2);
    // Both stores keep writing to the one file.
    ASSERT_TRUE(first->SetInt("from first", 1).ok());
    ASSERT_TRUE(second->SetInt("from second", 2).ok());
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("from first", 0), 1);
    EXPECT_EQ(reopened->GetInt("from second", 0), 2);
}

TEST_F(KeyValueStoreTest, WriteWaitsForAnotherRunsWrite) {
    auto store = Open();
    ASSERT_TRUE(store->SetInt("coins", 10).ok());
    OtherRunWriting writing(StorePath());
    HookedSleep::OnNextWait([&] { writing.Commit(); });
    auto set = store->SetInt("coins", 11);
    ASSERT_TRUE(set.ok()) << set.error();
    EXPECT_GT(HookedSleep::Waits(), 0);
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("coins", 0), 11);
    // The store was opened before this row existed, so its write must have touched its own key and
    // left the other run's row alone.
    EXPECT_EQ(reopened->GetInt("chapter", 0), 2);
}

// Values of their own on each key, so that the test can tell from the file's bytes which keys a page holds.
std::string MarkedValue(int i) {
    // The closing bracket matters to the search: without it, looking for value 3 would also find
    // value 30.
    return "<value " + std::to_string(i) + ">" + std::string(200, 'v');
}

// A damaged header can ask for a newer writer: the file still reads, but no write would ever be kept. Its
// keys go into a fresh store that takes writes again.
TEST_F(KeyValueStoreTest, StoreWhoseHeaderForbidsWritesIsReplacedWithItsKeysKept) {
    {
        KeyValueStore store(StorePath());
        ASSERT_TRUE(store.SetInt("Last_LevelPROG", 4).ok());
    }
    std::string bytes = ReadFile(StorePath());
    // The read version in the next byte is left alone, which is why the keys can still be read.
    bytes[18] = '\x03';  // the file format's write version: 3 is one this SQLite may not write
    WriteFile(StorePath(), bytes);
    {
        auto store = Open();
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_TRUE(Log::Contains("is damaged (its header lets it be read but never written)"));
        EXPECT_EQ(store->GetInt("Last_LevelPROG", 0), 4);
        ASSERT_TRUE(store->SetInt("Last_LevelPROG", 5).ok());
    }
    EXPECT_EQ(Open()->GetInt("Last_LevelPROG", 0), 5);
}

TEST_F(KeyValueStoreTest, DamagedStoreCarriesEveryReadableKeyIntoTheFreshOne) {
    constexpr int kKeys = 60;
    {
        KeyValueStore store(StorePath());
        for (int i = 0; i < kKeys; ++i)
            ASSERT_TRUE(store.SetString("key " + std::to_string(i), MarkedValue(i)).ok());
    }
    std::string bytes = ReadFile(StorePath());
    // The page size is stored at offset 16 with its high byte first: bytes 0x10 and 0x00 give 16 *
    // 256 + 0 = 4096. The casts stop a signed char from spreading its sign into the upper bits.
    const std::size_t pageSize =
        std::size_t{static_cast<std::uint8_t>(bytes[16])} << 8 | static_cast<std::uint8_t>(bytes[17]);
    // Pages count from 0 here: with 4096-byte pages, a match at offset 9000 is on page 2, which
    // starts at 8192.
    const std::size_t page = bytes.find("<value 30>") / pageSize;
    // Page 0 begins with the file's header, and spoiling that would be a different kind of damage.
    ASSERT_GT(page, 0u);
    std::vector<int> onPage;
    for (int i = 0; i < kKeys; ++i)
        if (bytes.find("<value " + std::to_string(i) + ">") / pageSize == page) onPage.push_back(i);
    ASSERT_GT(onPage.size(), 1u);
    // At least 31 of the 60 keys must lie elsewhere, so the test has plenty to recover as well as
    // something to lose.
    ASSERT_LT(onPage.size(), static_cast<std::size_t>(kKeys) / 2);
    bytes[page * pageSize] = '\x00';  // no kind of page: the whole page is unreadable
    WriteFile(StorePath(), bytes);

    auto store = Open();
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(Log::Contains("is damaged"));
    const std::size_t lost = onPage.size();
    // If the page held 18 keys, for example, the message must say that 42 were carried and 18
    // lost.
    EXPECT_TRUE(Log::Contains("carried " + std::to_string(kKeys - lost) + " keys into the fresh store, " +
                              std::to_string(lost) + " lost"));
    // Recovery must leave the damaged file as it was, down to the last byte.
    EXPECT_EQ(ReadFile(Root() / "prefs.sqlite.corrupt-1"), bytes);
    auto reopened = Open();
    // The first store shows what was recovered, the second that it was also written to the fresh
    // file.
    for (const KeyValueStore* s : {store.get(), reopened.get()})
        for (int i = 0; i < kKeys; ++i) {
            const bool wasLost = std::find(onPage.begin(), onPage.end(), i) != onPage.end();
            EXPECT_EQ(s->GetString("key " + std::to_string(i), "lost"), wasLost ? "lost" : MarkedValue(i))
                << i;
        }
}

// A store that exists but holds nothing says so; a missing file is a first start and says nothing.
TEST_F(KeyValueStoreTest, EmptyStoreOrFileOfZeroBytesSaysSo) {
    const struct {
        const char* name;
        void (*make)(const fs::path& store);
        const char* said;  // nullptr: nothing at all is logged
    } cases[] = {
        {"no file yet", [](const fs::path&) {}, nullptr},
        {"a file of zero bytes", [](const fs::path& p) { WriteFile(p, ""); }, "was a file of zero bytes"},
        {"a store emptied by the game",
         [](const fs::path& p) {
             KeyValueStore store(p);
             ASSERT_TRUE(store.SetInt("coins", 1).ok());
             ASSERT_TRUE(store.DeleteAll().ok());
         },
         "prefs.sqlite is empty"},
        {"a store with a key",
         [](const fs::path& p) { ASSERT_TRUE(KeyValueStore(p).SetInt("coins", 1).ok()); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Root());
        fs::create_directories(Root());
        c.make(StorePath());
        // Some cases open a store themselves while preparing the file, so the log is cleared after
        // that and before the opening under test.
        Log::Clear();
        auto store = Open();
        EXPECT_TRUE(store->IsPersistent());
        if (c.said)
            EXPECT_TRUE(Log::Contains(c.said));
        else
            EXPECT_EQ(Log::Count(), 0u);
        // Whatever was said about the file, the store must take and keep a new value.
        ASSERT_TRUE(store->SetInt("after", 1).ok());
        EXPECT_EQ(Open()->GetInt("after", 0), 1);
    }
}

}  // namespace
}  // namespace engine
