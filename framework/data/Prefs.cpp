#include "framework/data/Prefs.h"

#include "framework/core/DataPaths.h"
#include "framework/core/Warning.h"
#include "framework/data/PrefsFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace {
const char* const kSelect = "SELECT value FROM prefs WHERE user = ?1 AND key = ?2";
const char* const kUpsert =
    "INSERT INTO prefs(user, key, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(user, key) DO UPDATE SET value = excluded.value";
const char* const kGrowPlayers =
    "INSERT INTO store(name, value) VALUES('players', ?1) "
    "ON CONFLICT(name) DO UPDATE SET value = max(value, excluded.value)";
const char* const kCountPlayers = "SELECT value FROM store WHERE name = 'players'";
// The players actually stored: one past the highest index holding a value.
const char* const kStoredPlayers = "SELECT coalesce(max(user), -1) + 1 FROM prefs WHERE user >= 0";
const char* const kSetPlayers =
    "INSERT INTO store(name, value) VALUES('players', ?1) ON CONFLICT(name) DO UPDATE SET value = excluded.value";
// Moving players down goes through negative indices below -1 so that no
// step of the update collides with a row not yet moved.
const char* const kDeletePlayer =
    "DELETE FROM prefs WHERE user = ?1;"
    "UPDATE prefs SET user = -user - 2 WHERE user > ?1;"
    "UPDATE prefs SET user = -user - 3 WHERE user < -1;"
    "UPDATE store SET value = value - 1 WHERE name = 'players';";

int scopeOf(int user) { return user < 0 ? -1 : user; }

// A cached statement in use; reset when the use ends so that it holds no
// lock between calls.
class Use {
public:
    explicit Use(sqlite3_stmt* statement) : statement_(statement) {}
    ~Use() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_;
};
}  // namespace

struct TPrefs::Store {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* growPlayers = nullptr;
    sqlite3_stmt* countPlayers = nullptr;

    explicit Store(sqlite3* opened) : db(opened) {
        if (!db) return;
        for (auto [sql, statement] : {std::pair{kSelect, &select}, std::pair{kUpsert, &upsert},
                                      std::pair{kGrowPlayers, &growPlayers}, std::pair{kCountPlayers, &countPlayers}}) {
            if (sqlite3_prepare_v2(db, sql, -1, statement, nullptr) != SQLITE_OK) Report("prepare");
        }
    }
    ~Store() {
        for (sqlite3_stmt* statement : {select, upsert, growPlayers, countPlayers}) sqlite3_finalize(statement);
        sqlite3_close(db);
    }

    bool Ready() const { return select && upsert && growPlayers && countPlayers; }

    // One integer from a statement without parameters, or nothing.
    std::optional<sqlite3_int64> QueryInt(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        std::optional<sqlite3_int64> value;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) == SQLITE_INTEGER) {
            value = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
        return value;
    }

    // A count that is missing, not an integer or not the number of players
    // stored would make the game loop over players that do not exist, or
    // create a new player over a stored one: it is set from the players.
    void RepairPlayerCount() const {
        if (!Ready()) return;
        const auto stored = QueryInt(kStoredPlayers);
        if (!stored) return;
        Use use(countPlayers);
        const int code = sqlite3_step(countPlayers);
        const bool matches = code == SQLITE_ROW ? sqlite3_column_type(countPlayers, 0) == SQLITE_INTEGER &&
                                                      sqlite3_column_int64(countPlayers, 0) == *stored
                                                : *stored == 0;  // a new store
        if (matches) return;
        const std::string found =
            code != SQLITE_ROW ? std::string("missing")
                               : reinterpret_cast<const char*>(sqlite3_column_text(countPlayers, 0));
        sqlite3_reset(countPlayers);
        const bool repaired = Transaction("repairing the player count", "", [&] {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, kSetPlayers, -1, &statement, nullptr) != SQLITE_OK) return false;
            sqlite3_bind_int64(statement, 1, *stored);
            const bool done = sqlite3_step(statement) == SQLITE_DONE;
            sqlite3_finalize(statement);
            return done;
        });
        if (repaired) {
            Warn(str::format("prefs: %s: the player count (%s) did not match the %lld players stored; set to %lld",
                             sqlite3_db_filename(db, "main"), found.c_str(), static_cast<long long>(*stored),
                             static_cast<long long>(*stored)));
        }
    }

    void Report(const char* what, const str& key = "") const {
        Warn(str("prefs: ") + what + (key.empty() ? str() : " of \"" + key + "\"") + " failed: " +
             (db ? sqlite3_errmsg(db) : "no store"));
    }

    bool Exec(const char* sql) const { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Runs the steps as one transaction; on any failure nothing of it stays.
    bool Transaction(const char* what, const str& key, const std::function<bool()>& steps) const {
        if (!Ready()) return false;
        if (!Exec("BEGIN IMMEDIATE")) {
            Report(what, key);
            return false;
        }
        if (steps() && Exec("COMMIT")) return true;
        Report(what, key);
        Exec("ROLLBACK");
        return false;
    }

    // Reads the stored value into `read`, which sees the statement positioned
    // on the row; false when there is no such value.
    bool Read(const str& key, int user, const std::function<void(sqlite3_stmt*)>& read) const {
        if (!Ready()) return false;
        Use use(select);
        sqlite3_bind_int(select, 1, scopeOf(user));
        sqlite3_bind_text(select, 2, key.c_str(), static_cast<int>(key.length()), SQLITE_TRANSIENT);
        const int code = sqlite3_step(select);
        if (code == SQLITE_ROW) {
            read(select);
            return true;
        }
        if (code != SQLITE_DONE) Report("reading", key);
        return false;
    }

    bool Write(const str& key, int user, const std::function<void(sqlite3_stmt*)>& bindValue) const {
        return Transaction("writing", key, [&] {
            {
                Use use(upsert);
                sqlite3_bind_int(upsert, 1, scopeOf(user));
                sqlite3_bind_text(upsert, 2, key.c_str(), static_cast<int>(key.length()), SQLITE_TRANSIENT);
                bindValue(upsert);
                if (sqlite3_step(upsert) != SQLITE_DONE) return false;
            }
            if (user < 0) return true;
            Use use(growPlayers);
            sqlite3_bind_int64(growPlayers, 1, static_cast<sqlite3_int64>(user) + 1);
            return sqlite3_step(growPlayers) == SQLITE_DONE;
        });
    }
};

TPrefs::TPrefs(bool playerStore)
    : store_(std::make_unique<Store>(playerStore ? OpenPrefsFile(DataPaths::Home() / "prefs.sqlite3")
                                                 : OpenPrefsInMemory())),
      persistent_(playerStore && store_->db && *sqlite3_db_filename(store_->db, "main") != '\0') {
    store_->RepairPlayerCount();
}

TPrefs::~TPrefs() = default;

int TPrefs::GetInt(const str& key, int defaultValue, int user) const {
    int value = defaultValue;
    store_->Read(key, user, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) == SQLITE_INTEGER) {
            value = static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, 0), INT_MIN, INT_MAX));
        }
    });
    return value;
}

bool TPrefs::SetInt(const str& key, int value, int user, bool) {
    return store_->Write(key, user, [&](sqlite3_stmt* statement) { sqlite3_bind_int(statement, 3, value); });
}

str TPrefs::GetStr(const str& key, const str& defaultValue, int user) const {
    str value = defaultValue;
    store_->Read(key, user, [&](sqlite3_stmt* row) {
        // Any stored value reads as text: a name stored as a number or as
        // bytes is still the player's name.
        if (sqlite3_column_type(row, 0) != SQLITE_NULL) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
            value = str(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        }
    });
    return value;
}

bool TPrefs::SetStr(const str& key, const str& value, int user, bool) {
    return store_->Write(key, user, [&](sqlite3_stmt* statement) {
        sqlite3_bind_text(statement, 3, value.c_str(), static_cast<int>(value.length()), SQLITE_TRANSIENT);
    });
}

int TPrefs::GetBinary(const str& key, void* buffer, std::size_t size, int user) const {
    int result = kNoRecord;
    store_->Read(key, user, [&](sqlite3_stmt* row) {
        // The type is asked first: reading the bytes may convert the value.
        if (sqlite3_column_type(row, 0) != SQLITE_BLOB) {
            result = kOtherSize;
            return;
        }
        const void* bytes = sqlite3_column_blob(row, 0);
        if (static_cast<std::size_t>(sqlite3_column_bytes(row, 0)) != size) {
            result = kOtherSize;
            return;
        }
        if (size > 0) std::memcpy(buffer, bytes, size);
        result = kRecordRead;
    });
    return result;
}

bool TPrefs::SetBinary(const str& key, const void* buffer, std::size_t size, int user, bool) {
    if (size > INT_MAX) return false;
    return store_->Write(key, user, [&](sqlite3_stmt* statement) {
        if (size == 0) {
            sqlite3_bind_zeroblob(statement, 3, 0);
        } else {
            sqlite3_bind_blob(statement, 3, buffer, static_cast<int>(size), SQLITE_TRANSIENT);
        }
    });
}

bool TPrefs::Has(const str& key, int user) const {
    return store_->Read(key, user, [](sqlite3_stmt*) {});
}

int TPrefs::GetNumUsers() const {
    if (!store_->Ready()) return 0;
    Use use(store_->countPlayers);
    const int code = sqlite3_step(store_->countPlayers);
    if (code == SQLITE_ROW) {
        return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(store_->countPlayers, 0), 0, INT_MAX));
    }
    if (code != SQLITE_DONE) store_->Report("counting players");
    return 0;
}

bool TPrefs::DeleteUser(int index) {
    if (index < 0 || index >= GetNumUsers()) return false;
    return store_->Transaction("deleting player", str::format("%d", index), [&] {
        sqlite3_stmt* statement = nullptr;
        for (const char* sql = kDeletePlayer; *sql;) {
            const char* rest = nullptr;
            if (sqlite3_prepare_v2(store_->db, sql, -1, &statement, &rest) != SQLITE_OK) return false;
            sqlite3_bind_int(statement, 1, index);
            const int code = sqlite3_step(statement);
            sqlite3_finalize(statement);
            if (code != SQLITE_DONE) return false;
            sql = rest;
        }
        return true;
    });
}
