#pragma once
// Opening the preference store's SQLite database, ready for use: checked,
// journaled for durability, with its tables, and shown to take a write. A
// corrupt file, or one that cannot be written, is moved aside (kept, never
// deleted) and a fresh store is created in its place; when no file can be
// used at all, the store lives in memory for this run. Each of these cases
// is reported on stderr in one line.
#include <filesystem>

struct sqlite3;

// Never null, except when SQLite cannot even create a store in memory.
sqlite3* OpenPrefsFile(const std::filesystem::path& path);
sqlite3* OpenPrefsInMemory();
