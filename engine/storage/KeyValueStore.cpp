#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The variant index is the type stored in the file's type column.
using Value = std::variant<int, float, std::string>;
constexpr const char* kTypeNames[] = {"int", "float", "string"};

// The value column has no declared type on purpose: any declared type would give it an affinity, and SQLite
// would then turn the string "12" into the number 12 on the way in.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), value NOT NULL)";
constexpr const char* kExpectedColumns[] = {"key", "type", "value"};

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Why an open failed decides what happens to the file: only a file that is provably not a store is moved
// aside. A busy, locked or unreadable file is left untouched, since it may hold good values.
enum class Outcome { NotAStore, Unavailable };

// damaged: the file was a store whose pages are broken, so rows may still be read out of it.
struct Failure {
    Outcome outcome;
    std::string reason;
    bool damaged = false;
};

Failure FailureOf(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    const bool notAStore = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return {notAStore ? Outcome::NotAStore : Outcome::Unavailable,
            db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), primary == SQLITE_CORRUPT};
}

// Another run on the same data folder holds the file only for the length of one statement; waiting that
// long, at start and on each write, beats giving up and living in memory for the whole run.
constexpr int kBusyTimeoutMs = 2000;

// Every write is one statement in its own transaction. In the write-ahead log a commit is an append that the
// system keeps through a crash of the game (a kill loses nothing committed); only the log's checkpoints into
// the file are synced, so a power cut can lose the last commits but never damages the store. A file system
// that cannot hold the log keeps the rollback journal, synced in full at every commit. Switching a store that
// holds values is one fully synced transaction; a new store has nothing to lose yet.
int UseWriteAheadLog(sqlite3* db, bool empty) {
    if (empty) sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    std::string mode;
    const int rc = sqlite3_exec(
        db, "PRAGMA journal_mode = WAL",
        [](void* out, int columns, char** values, char**) {
            if (columns > 0 && values[0]) *static_cast<std::string*>(out) = values[0];
            return 0;
        },
        &mode, nullptr);
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_READONLY) return rc;
    const bool logged = mode == "wal" || mode == "memory";
    return sqlite3_exec(db, logged ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL", nullptr,
                        nullptr, nullptr);
}

Statement Prepare(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Statement(raw);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

// Runs a query and hands each row to the visitor; a non-empty return from the visitor stops with that reason.
std::optional<Failure> EachRow(sqlite3* db, const char* sql,
                               const std::function<std::string(sqlite3_stmt*)>& visit) {
    int rc = SQLITE_OK;
    Statement statement = Prepare(db, sql, rc);
    if (rc != SQLITE_OK) return FailureOf(db, rc);
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        if (std::string reason = visit(statement.get()); !reason.empty())
            return Failure{Outcome::NotAStore, std::move(reason)};
    }
    if (rc != SQLITE_DONE) return FailureOf(db, rc);
    return std::nullopt;
}

std::optional<Failure> CheckIntegrity(sqlite3* db) {
    auto failure = EachRow(db, "PRAGMA integrity_check(1)", [](sqlite3_stmt* row) {
        std::string verdict = ColumnText(row, 0);
        return verdict == "ok" ? std::string() : "integrity check failed: " + verdict;
    });
    if (failure && failure->outcome == Outcome::NotAStore) failure->damaged = true;
    return failure;
}

// A header that asks for a newer writer leaves the file readable but never writable: no store to keep, though
// its rows can still be read out. A file the file system itself keeps from us is left as it is.
std::optional<Failure> CheckWritable(sqlite3* db) {
    if (sqlite3_db_readonly(db, "main") != 1) return std::nullopt;
    const char* file = sqlite3_db_filename(db, "main");
    if (!file || *file == '\0' || access(file, W_OK) != 0) return std::nullopt;
    return Failure{Outcome::NotAStore, "its header lets it be read but never written", true};
}

// A store holds exactly our table, or nothing yet (a new or empty file).
std::optional<Failure> CheckSchema(sqlite3* db, bool& empty) {
    std::vector<std::string> tables;
    auto failure =
        EachRow(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
                [&](sqlite3_stmt* row) {
                    tables.push_back(ColumnText(row, 0));
                    return std::string();
                });
    if (failure) return failure;
    empty = tables.empty();
    if (empty) return std::nullopt;
    if (tables != std::vector<std::string>{"prefs"})
        return Failure{Outcome::NotAStore, "not a store: other tables"};
    std::size_t column = 0;
    return EachRow(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* row) {
        const bool expected =
            column < std::size(kExpectedColumns) && ColumnText(row, 1) == kExpectedColumns[column];
        const bool primary = sqlite3_column_int(row, 5) != 0;
        if (!expected || primary != (column == 0)) return std::string("not a store: unexpected columns");
        ++column;
        return std::string();
    });
}

int BindValue(sqlite3_stmt* statement, int value) {
    return sqlite3_bind_int64(statement, 3, value);
}
int BindValue(sqlite3_stmt* statement, float value) {
    return sqlite3_bind_double(statement, 3, value);
}
int BindValue(sqlite3_stmt* statement, const std::string& value) {
    return sqlite3_bind_text64(statement, 3, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::optional<Value> ValueOfRow(const std::string& type, sqlite3_stmt* row, int column = 2) {
    const int storage = sqlite3_column_type(row, column);
    if (type == "int" && storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(row, column);
        if (std::in_range<int>(v)) return Value(static_cast<int>(v));
    } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        const double v = sqlite3_column_double(row, column);
        if (std::isinf(v) || std::fabs(v) <= FLT_MAX) return Value(static_cast<float>(v));
    } else if (type == "string" && storage == SQLITE_TEXT) {
        return Value(ColumnText(row, column));
    }
    return std::nullopt;
}

// What could be read out of a damaged store. Rows are counted by rowid: those the table scan reached plus
// those the key index names. When either scan ran to its end every row is known and the count of lost rows
// is exact; otherwise rows on pages that neither reaches are not even counted.
struct Salvaged {
    std::map<std::string, Value, std::less<>> values;
    std::set<sqlite3_int64> known;
    bool complete = false;

    std::size_t Lost() const { return known.size() - values.size(); }
    // A row of (rowid, key, type, value).
    void Take(sqlite3_stmt* row) {
        known.insert(sqlite3_column_int64(row, 0));
        if (auto value = ValueOfRow(ColumnText(row, 2), row, 3))
            values.insert_or_assign(ColumnText(row, 1), std::move(*value));
    }
};

// Scans the table until the first broken page, then looks up by rowid each row the key index knows and the
// scan did not reach; a broken page costs only the rows stored on it.
Salvaged Salvage(sqlite3* db) {
    Salvaged salvaged;
    salvaged.complete = !EachRow(db, "SELECT rowid, key, type, value FROM prefs", [&](sqlite3_stmt* row) {
        salvaged.Take(row);
        return std::string();
    });
    std::vector<sqlite3_int64> indexed;
    const bool indexComplete =
        !EachRow(db, "SELECT rowid FROM prefs INDEXED BY sqlite_autoindex_prefs_1", [&](sqlite3_stmt* row) {
            indexed.push_back(sqlite3_column_int64(row, 0));
            return std::string();
        });
    salvaged.complete = salvaged.complete || indexComplete;
    int rc = SQLITE_OK;
    Statement lookup = Prepare(db, "SELECT rowid, key, type, value FROM prefs WHERE rowid = ?1", rc);
    for (sqlite3_int64 rowid : indexed) {
        if (salvaged.known.count(rowid)) continue;
        salvaged.known.insert(rowid);
        if (rc != SQLITE_OK) continue;
        sqlite3_bind_int64(lookup.get(), 1, rowid);
        if (sqlite3_step(lookup.get()) == SQLITE_ROW) salvaged.Take(lookup.get());
        sqlite3_reset(lookup.get());
    }
    return salvaged;
}

std::string SalvageReport(const Salvaged& salvaged) {
    if (salvaged.known.empty()) return salvaged.complete ? "it held no keys" : "no key in it could be read";
    std::string report = "carried " + std::to_string(salvaged.values.size()) + " keys into the fresh store, ";
    if (!salvaged.complete) report += "at least ";
    return report + std::to_string(salvaged.Lost()) + " lost";
}

}  // namespace

struct KeyValueStore::Impl {
    std::string name;  // the path, for messages
    Database db;
    bool persistent = false;
    Statement upsert;
    Statement remove;
    Statement removeAll;
    std::map<std::string, Value, std::less<>> values;

    std::optional<Failure> Open(const std::string& file);
    std::optional<Failure> LoadWaitingForWriters(bool empty);
    std::optional<Failure> PrepareAndLoad();
    Result<void> Run(sqlite3_stmt* statement, int bound, std::string_view what, std::string_view key);
    Result<void> Set(std::string_view key, Value value);
    Result<void> CarryOver(const Salvaged& salvaged);
    std::optional<Failure> ReplaceDamaged(const std::filesystem::path& file, Failure failure);
    int BindKey(sqlite3_stmt* statement, std::string_view key);
    template <class T>
    T Get(std::string_view key, T fallback) const;
};

std::optional<Failure> KeyValueStore::Impl::Open(const std::string& file) {
    values.clear();
    upsert.reset();
    remove.reset();
    removeAll.reset();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db.reset(raw);
    if (rc != SQLITE_OK) return FailureOf(raw, rc);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    bool empty = false;
    if (auto failure = CheckIntegrity(db.get())) return failure;
    if (auto failure = CheckSchema(db.get(), empty)) return failure;
    if (auto failure = CheckWritable(db.get())) return failure;
    if (const int logged = UseWriteAheadLog(db.get(), empty); logged != SQLITE_OK)
        return FailureOf(db.get(), logged);
    return LoadWaitingForWriters(empty);
}

// The values are read inside a write transaction, so that a write another run has under way ends first and
// is read with the rest. A file only the file system keeps read-only cannot start one: it is read as it is.
std::optional<Failure> KeyValueStore::Impl::LoadWaitingForWriters(bool empty) {
    const int begun = sqlite3_exec(db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (begun != SQLITE_OK && (begun & 0xff) != SQLITE_READONLY) return FailureOf(db.get(), begun);
    int rc = empty ? sqlite3_exec(db.get(), kCreateTable, nullptr, nullptr, nullptr) : SQLITE_OK;
    std::optional<Failure> failure = rc == SQLITE_OK ? PrepareAndLoad() : FailureOf(db.get(), rc);
    if (begun != SQLITE_OK) return failure;
    if (failure) {
        sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    } else if (rc = sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        failure = FailureOf(db.get(), rc);
    }
    return failure;
}

std::optional<Failure> KeyValueStore::Impl::PrepareAndLoad() {
    int rc = SQLITE_OK;
    upsert = Prepare(db.get(), "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", rc);
    if (rc == SQLITE_OK) remove = Prepare(db.get(), "DELETE FROM prefs WHERE key = ?1", rc);
    if (rc == SQLITE_OK) removeAll = Prepare(db.get(), "DELETE FROM prefs", rc);
    if (rc != SQLITE_OK) return FailureOf(db.get(), rc);
    return EachRow(db.get(), "SELECT key, type, value FROM prefs", [this](sqlite3_stmt* row) {
        std::string key = ColumnText(row, 0);
        const std::string type = ColumnText(row, 1);
        if (auto value = ValueOfRow(type, row)) {
            values.insert_or_assign(std::move(key), std::move(*value));
        } else {
            // Only an outside edit makes such a row; the rest of the store is still good.
            Log::Warning("Key/value store " + name + ": ignoring key \"" + key +
                         "\", its value does not fit its type");
        }
        return std::string();
    });
}

int KeyValueStore::Impl::BindKey(sqlite3_stmt* statement, std::string_view key) {
    return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Steps a prepared write once, unless binding its parameters failed (bound is that outcome); the statement is
// left reset and unbound whatever happened.
Result<void> KeyValueStore::Impl::Run(sqlite3_stmt* statement, int bound, std::string_view what,
                                      std::string_view key) {
    int rc = bound;
    std::string reason = statement ? sqlite3_errstr(bound) : "the store is not open";
    if (statement && bound == SQLITE_OK) {
        rc = sqlite3_step(statement);
        reason = sqlite3_errmsg(db.get());
    }
    if (statement) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    if (statement && rc == SQLITE_DONE) return {};
    std::string message = "Key/value store " + name + ": cannot " + std::string(what);
    if (!key.empty()) message += " \"" + std::string(key) + "\"";
    message += ": " + reason;
    Log::Error(message);
    return Fail(std::move(message));
}

Result<void> KeyValueStore::Impl::Set(std::string_view key, Value value) {
    sqlite3_stmt* statement = upsert.get();
    int rc = SQLITE_OK;
    if (statement) {
        rc = BindKey(statement, key);
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_text(statement, 2, kTypeNames[value.index()], -1, SQLITE_STATIC);
        if (rc == SQLITE_OK) rc = std::visit([&](const auto& v) { return BindValue(statement, v); }, value);
    }
    if (auto written = Run(statement, rc, "set", key); !written) return written;
    values.insert_or_assign(std::string(key), std::move(value));
    return {};
}

template <class T>
T KeyValueStore::Impl::Get(std::string_view key, T fallback) const {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

namespace {

bool Taken(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

// "<name>.corrupt-<N>" with the first free N; SQLite's companion files (rollback journal, write-ahead log and
// its index) follow the file, so that none of them is ever paired with the fresh store that takes the name.
Result<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        fs::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        if (Taken(aside)) continue;
        fs::rename(file, aside, ec);
        if (ec) return Fail("cannot rename it to " + aside.string() + ": " + ec.message());
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            fs::path companion = file, companionAside = aside;
            companion += suffix;
            companionAside += suffix;
            if (Taken(companion)) fs::rename(companion, companionAside, ec);
        }
        return aside;
    }
    return Fail("no free name to move it aside");
}

std::optional<std::uintmax_t> ExistingFileSize(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return ec ? std::nullopt : std::optional(size);
}

}  // namespace

// One transaction: the fresh store gets every carried key or none (the moved copy still holds them all).
Result<void> KeyValueStore::Impl::CarryOver(const Salvaged& salvaged) {
    auto failed = [this] {
        std::string reason = sqlite3_errmsg(db.get());
        sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        values.clear();
        return Fail(std::move(reason));
    };
    if (sqlite3_exec(db.get(), "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return failed();
    for (const auto& [key, value] : salvaged.values)
        if (!Set(key, value)) return failed();
    if (sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return failed();
    return {};
}

// A damaged store gives up what can still be read before it is moved aside; a file that is no store at all
// (another program's database, garbage) is only moved.
std::optional<Failure> KeyValueStore::Impl::ReplaceDamaged(const std::filesystem::path& file,
                                                           Failure failure) {
    std::optional<Salvaged> salvaged;
    if (failure.damaged) salvaged = Salvage(db.get());
    // Closing leaves the damaged file and its write-ahead log as they are: nothing of the log is folded into
    // the file, and the log is not deleted, so both go aside together.
    if (db) {
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        int keepLog = 1;
        sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &keepLog);
    }
    db.reset();
    auto aside = MoveAside(file);
    if (!aside) {
        failure.reason += "; " + aside.error();
        failure.outcome = Outcome::Unavailable;
        return failure;
    }
    std::string message = "Key/value store " + name + " is damaged (" + failure.reason + "); moved to " +
                          aside->string() + ", starting a fresh store";
    auto reopened = Open(name);
    if (salvaged && !reopened) {
        auto carried = CarryOver(*salvaged);
        message +=
            "; " + (carried ? SalvageReport(*salvaged) : "cannot carry its keys over: " + carried.error());
    }
    Log::Error(message);
    return reopened;
}

KeyValueStore::KeyValueStore(std::filesystem::path path)
    : path_(std::move(path)), impl_(std::make_unique<Impl>()) {
    impl_->name = path_.string();
    const std::optional<std::uintmax_t> sizeBefore = ExistingFileSize(path_);
    auto failure = impl_->Open(impl_->name);
    const bool replaced = failure && failure->outcome == Outcome::NotAStore;
    if (replaced) failure = impl_->ReplaceDamaged(path_, std::move(*failure));
    if (failure) {
        Log::Error("Key/value store " + impl_->name + " cannot be used (" + failure->reason +
                   "); values set in this run will not be kept");
        if (auto memory = impl_->Open(":memory:")) Log::Error("Key/value store in memory: " + memory->reason);
        return;
    }
    impl_->persistent = true;
    // A new store has no file yet; one that exists and holds nothing was emptied, or cut short by a crash.
    if (sizeBefore == 0u)
        Log::Warning("Key/value store " + impl_->name + " was a file of zero bytes; starting with no values");
    else if (sizeBefore && !replaced && impl_->values.empty())
        Log::Info("Key/value store " + impl_->name + " is empty");
}

KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::IsPersistent() const {
    return impl_->persistent;
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return impl_->values.find(key) != impl_->values.end();
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    return impl_->Get(key, defaultValue);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    return impl_->Get(key, defaultValue);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return impl_->Get(key, std::string(defaultValue));
}

Result<void> KeyValueStore::SetInt(std::string_view key, int value) {
    return impl_->Set(key, value);
}

Result<void> KeyValueStore::SetFloat(std::string_view key, float value) {
    // SQLite would store NaN as NULL, which is not a value; say so plainly instead of a constraint error.
    if (std::isnan(value)) {
        std::string message =
            "Key/value store " + impl_->name + ": cannot set \"" + std::string(key) + "\" to NaN";
        Log::Error(message);
        return Fail(std::move(message));
    }
    return impl_->Set(key, value);
}

Result<void> KeyValueStore::SetString(std::string_view key, std::string_view value) {
    return impl_->Set(key, std::string(value));
}

Result<void> KeyValueStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* statement = impl_->remove.get();
    const int bound = statement ? impl_->BindKey(statement, key) : SQLITE_OK;
    if (auto written = impl_->Run(statement, bound, "delete", key); !written) return written;
    if (auto found = impl_->values.find(key); found != impl_->values.end()) impl_->values.erase(found);
    return {};
}

Result<void> KeyValueStore::DeleteAll() {
    if (auto written = impl_->Run(impl_->removeAll.get(), SQLITE_OK, "delete all keys", {}); !written)
        return written;
    impl_->values.clear();
    return {};
}

}  // namespace engine
