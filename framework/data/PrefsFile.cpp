#include "framework/data/PrefsFile.h"

#include "framework/core/Warning.h"

#include <sqlite3.h>

#include <ctime>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "  user INTEGER NOT NULL,"
    "  key TEXT NOT NULL,"
    "  value,"
    "  PRIMARY KEY (user, key)) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS store("
    "  name TEXT PRIMARY KEY NOT NULL,"
    "  value INTEGER NOT NULL);";

// Fails when an existing database holds tables of these names with other
// columns.
const char* const kSchemaProbe = "SELECT user, key, value FROM prefs LIMIT 0; SELECT name, value FROM store LIMIT 0;";

// Proves at open that the store takes writes: a damaged header can make a
// file that passes every check refuse them, and a game on such a store would
// keep nothing, session after session, without a word.
const char* const kWriteCheck =
    "BEGIN IMMEDIATE;"
    "INSERT INTO store(name, value) VALUES('write-check', 1) ON CONFLICT(name) DO UPDATE SET value = 1;"
    "DELETE FROM store WHERE name = 'write-check';"
    "COMMIT;";

struct Problem {
    bool corrupt;  // the file itself is unusable (not a fault of the disk or folder)
    std::string message;
};

// Corrupt, not a database, or a file that refuses writes (a read-only file
// or one whose header forbids writing). A busy store is none of these: it
// is another copy of the game at work.
bool isCorruption(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_READONLY;
}

std::optional<Problem> run(sqlite3* db, const char* sql, bool schemaStep = false) {
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (code == SQLITE_OK) return std::nullopt;
    Problem problem{isCorruption(code) || (schemaStep && (code & 0xff) == SQLITE_ERROR),
                    error ? error : sqlite3_errstr(code)};
    sqlite3_free(error);
    return problem;
}

std::optional<Problem> checkIntegrity(sqlite3* db) {
    std::string verdict;
    char* error = nullptr;
    const int code = sqlite3_exec(
        db, "PRAGMA integrity_check(1)",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 0;
        },
        &verdict, &error);
    if (code != SQLITE_OK) {
        Problem problem{isCorruption(code), error ? error : sqlite3_errstr(code)};
        sqlite3_free(error);
        return problem;
    }
    if (verdict != "ok") {
        // The verdict may run over several lines; the report is one.
        for (char& c : verdict) {
            if (c == '\n') c = ' ';
        }
        return Problem{true, "integrity check failed: " + verdict};
    }
    return std::nullopt;
}

std::optional<Problem> prepare(sqlite3* db) {
    // Checked before anything is written, so that a file moved aside is
    // kept exactly as it was found.
    if (auto problem = checkIntegrity(db)) return problem;
    if (auto problem = run(db, kSchema, true)) return problem;
    if (auto problem = run(db, kSchemaProbe, true)) return problem;
    // WAL with full sync: each commit is on disk when it returns, and a
    // commit costs one sync of the log rather than several of the database.
    auto problem = run(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
    if (!problem) problem = run(db, kWriteCheck);
    if (!problem) return std::nullopt;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    problem->message = "cannot be written: " + problem->message;
    return problem;
}

std::optional<Problem> tryOpen(const std::string& name, sqlite3** out) {
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::optional<Problem> problem;
    if (code != SQLITE_OK) {
        problem = Problem{false, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
    } else {
        sqlite3_busy_timeout(db, 5000);
        problem = prepare(db);
    }
    if (problem) {
        sqlite3_close(db);
        *out = nullptr;
    } else {
        *out = db;
    }
    return problem;
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames the database and its log files to a free "corrupt-<time>" name.
std::optional<fs::path> moveAside(const fs::path& path) {
    const std::string base = path.string() + ".corrupt-" + timestamp();
    fs::path aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) return std::nullopt;
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path log = path.string() + suffix;
        if (fs::exists(log, ec)) fs::rename(log, aside.string() + suffix, ec);
    }
    return aside;
}
}  // namespace

sqlite3* OpenPrefsInMemory() {
    sqlite3* db = nullptr;
    if (auto problem = tryOpen(":memory:", &db)) {
        Warn("prefs: cannot create a store in memory: " + problem->message);
    }
    return db;
}

sqlite3* OpenPrefsFile(const fs::path& path) {
    std::error_code ec;
    if (!path.parent_path().empty()) fs::create_directories(path.parent_path(), ec);
    sqlite3* db = nullptr;
    auto problem = tryOpen(path.string(), &db);
    if (!problem) return db;
    if (problem->corrupt) {
        if (const auto aside = moveAside(path)) {
            Warn("prefs: " + path.string() + ": " + problem->message + "; moved aside to " + aside->string() +
                 ", starting a fresh store");
            problem = tryOpen(path.string(), &db);
            if (!problem) return db;
        }
    }
    Warn("prefs: " + path.string() + ": " + problem->message + "; preferences are kept in memory for this run only");
    return OpenPrefsInMemory();
}
