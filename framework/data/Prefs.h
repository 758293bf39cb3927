#pragma once
// The preference store: integers, texts and binary records per player
// (user index 0 and up) and shared (user -1; any negative index means
// shared). Kept in SQLite; the layout is described in data/README.md
// ("Preferences").
//
// Players are the indices 0 to GetNumUsers() - 1. Storing a value for index
// n at or above the count creates players up to n; DeleteUser moves the
// later players down by one. A stored count that disagrees with the players
// stored is repaired when the store opens.
//
// Every write is one transaction and is on disk when the call returns, so a
// process killed at any moment leaves each value either old or new. The
// flush argument is kept for the callers' shape: every write flushes.
#include "framework/core/Str.h"

#include <cstddef>
#include <memory>

class TPrefs {
public:
    // true: the player's store, "prefs.sqlite3" in the player data folder
    // (created when missing; a corrupt file, or one that cannot be written,
    // is moved aside and replaced by a fresh store). false: a store in
    // memory that ends with the object.
    explicit TPrefs(bool playerStore = true);
    ~TPrefs();
    TPrefs(const TPrefs&) = delete;
    TPrefs& operator=(const TPrefs&) = delete;

    // Integers read back only when stored as integers, records only when
    // stored as records; anything else gives the default. GetStr reads any
    // stored value as text.
    int GetInt(const str& key, int defaultValue, int user) const;
    bool SetInt(const str& key, int value, int user, bool flush = true);
    str GetStr(const str& key, const str& defaultValue, int user) const;
    bool SetStr(const str& key, const str& value, int user, bool flush = true);

    // 0 when a record of exactly `size` bytes was copied into buffer;
    // otherwise the buffer is untouched and the result is kNoRecord or
    // kOtherSize.
    enum EBinaryResult { kRecordRead = 0, kNoRecord = 1, kOtherSize = 2 };
    int GetBinary(const str& key, void* buffer, std::size_t size, int user) const;
    bool SetBinary(const str& key, const void* buffer, std::size_t size, int user, bool flush = true);

    // Whether any value is stored under the key.
    bool Has(const str& key, int user) const;

    int GetNumUsers() const;
    // Removes the player's values; later players move down by one. Nothing
    // for an index that is not a player.
    bool DeleteUser(int index);

    // False when the values end with this run: a store in memory, asked for
    // or fallen back to because no file could be written.
    bool IsPersistent() const { return persistent_; }

private:
    struct Store;
    std::unique_ptr<Store> store_;
    bool persistent_;
};
