/*
 * Exercises the preference store behind TPrefs, where a value is found by its name and a player
 * index, and negative indexes share one scope. A store built with true lives in prefs.sqlite3 in
 * the home folder, while one built with false stays in memory. Tests about the file set up a
 * TempFolder first and let one store go out of scope before opening the next, so that what they
 * read back comes from disk. The helpers work on the folder and the database directly, without
 * going through TPrefs.
 */
#include "framework/data/Prefs.h"

#include "tests/unit/core/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Byte i is seed + 7 * i modulo 256, so seed 3 gives 3, 10, 17 and so on. No value repeats within
// the 88 bytes, so a shifted or shortened copy cannot compare equal.
std::array<uint8_t, 88> recordOf(uint8_t seed) {
    std::array<uint8_t, 88> record{};
    for (std::size_t i = 0; i < record.size(); ++i) record[i] = static_cast<uint8_t>(seed + i * 7);
    return record;
}

// Only the prefix is compared, so the rest of the name may vary. The iterator throws if the folder
// does not exist, so a store must have created it before this is called.
std::vector<fs::path> movedAside(const fs::path& home) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(home)) {
        if (entry.path().filename().string().rfind("prefs.sqlite3.corrupt-", 0) == 0) found.push_back(entry.path());
    }
    return found;
}

// ASSERT_EQ needs a function that returns void. A failure leaves only this helper, and the calling
// test carries on.
void runSql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}
}  // namespace

TEST(Prefs, ValuesSurviveReopeningTheStore) {
    TempFolder folder;
    const auto record = recordOf(3);
    {
        // The inner scope closes this store, so the second one has to read everything from the
        // file.
        TPrefs prefs(true);
        EXPECT_TRUE(prefs.SetInt("curuser", 0, -1, true));
        EXPECT_TRUE(prefs.SetStr("name", "Ada \xC3\xA9", 0, true));
        EXPECT_TRUE(prefs.SetInt("soundlevel", -250, 0, true));
        EXPECT_TRUE(prefs.SetBinary("SavableGameData", record.data(), record.size(), 0, true));
        // A second write under the same name and index replaces the first: 500 is expected below,
        // not -250.
        EXPECT_TRUE(prefs.SetInt("soundlevel", 500, 0, true));
    }
    EXPECT_TRUE(fs::exists(folder.home() / "prefs.sqlite3"));
    TPrefs prefs(true);
    // The default of -1 differs from the stored 0, so a lost value cannot pass for a kept one.
    EXPECT_EQ(prefs.GetInt("curuser", -1, -1), 0);
    EXPECT_EQ(prefs.GetStr("name", "", 0), "Ada \xC3\xA9");
    EXPECT_EQ(prefs.GetInt("soundlevel", 750, 0), 500);
    std::array<uint8_t, 88> read{};
    // The result is a status, not a byte count: 0 means that the record was read.
    EXPECT_EQ(prefs.GetBinary("SavableGameData", read.data(), read.size(), 0), 0);
    EXPECT_EQ(read, record);
    EXPECT_EQ(prefs.GetNumUsers(), 1);
}

TEST(Prefs, ValuesAreKeptPerPlayerAndByType) {
    TempFolder folder;
    TPrefs prefs(false);
    prefs.SetInt("fullscreen", 0, -1);
    prefs.SetInt("fullscreen", 1, 0);
    prefs.SetStr("name", "text", 1);
    EXPECT_EQ(prefs.GetInt("fullscreen", 7, -1), 0);
    EXPECT_EQ(prefs.GetInt("fullscreen", 7, 0), 1);
    // Player 1 has only a name, so the default of 7 comes back. Neither the shared 0 nor player
    // 0's 1 stands in for a missing value.
    EXPECT_EQ(prefs.GetInt("fullscreen", 7, 1), 7);
    EXPECT_EQ(prefs.GetInt("fullscreen", 7, -5), 0) << "every negative index is the shared scope";
    EXPECT_EQ(prefs.GetInt("name", 7, 1), 7) << "a text does not read as an integer";
    EXPECT_EQ(prefs.GetStr("fullscreen", "d", 0), "1") << "an integer reads as its text";
    EXPECT_EQ(prefs.GetStr("missing", "default", 0), "default");
    EXPECT_FALSE(fs::exists(folder.home() / "prefs.sqlite3")) << "a store in memory writes nothing";
}

TEST(Prefs, BinaryRecordsReadOnlyAtTheirExactSize) {
    TPrefs prefs(false);
    const auto record = recordOf(9);
    ASSERT_TRUE(prefs.SetBinary("SavableGameData", record.data(), record.size(), 0));
    prefs.SetInt("count", 4, 0);

    // Filled with a known byte so that even a partial write by a failed read shows.
    std::array<uint8_t, 88> untouched;
    untouched.fill(0xAB);
    // Sizes 40 and 87 ask for too little of the 88-byte record. Player 1 and the longer key have
    // no record at all. The integer under "count" is reported as another size, not as missing,
    // although 4 bytes are asked for.
    const struct {
        const char* key;
        std::size_t size;
        int user;
        int expected;
    } cases[] = {
        {"SavableGameData", 40, 0, TPrefs::kOtherSize},
        {"SavableGameData", 87, 0, TPrefs::kOtherSize},
        {"SavableGameData", 88, 1, TPrefs::kNoRecord},
        {"SavableGameData_timeless", 88, 0, TPrefs::kNoRecord},
        {"count", 4, 0, TPrefs::kOtherSize},
    };
    for (const auto& c : cases) {
        auto buffer = untouched;
        EXPECT_EQ(prefs.GetBinary(c.key, buffer.data(), c.size, c.user), c.expected) << c.key << " " << c.size;
        EXPECT_EQ(buffer, untouched) << "a failed read leaves the buffer alone";
    }
    std::array<uint8_t, 88> read{};
    EXPECT_EQ(prefs.GetBinary("SavableGameData", read.data(), read.size(), 0), TPrefs::kRecordRead);
    EXPECT_EQ(read, record);

    // A null pointer is accepted with size 0. The empty record counts as present, so reading it
    // gives kRecordRead and not kNoRecord.
    ASSERT_TRUE(prefs.SetBinary("empty", nullptr, 0, 0));
    EXPECT_EQ(prefs.GetBinary("empty", read.data(), 0, 0), TPrefs::kRecordRead);
}

TEST(Prefs, StoringForAnIndexCreatesPlayersUpToIt) {
    TPrefs prefs(false);
    EXPECT_EQ(prefs.GetNumUsers(), 0);
    prefs.SetInt("curuser", 3, -1);
    EXPECT_EQ(prefs.GetNumUsers(), 0) << "shared values create no player";
    prefs.SetStr("name", "first", 0);
    EXPECT_EQ(prefs.GetNumUsers(), 1);
    // Only player 0 exists here, so storing for index 2 also creates player 1 and the count goes
    // from 1 to 3.
    prefs.SetStr("name", "third", 2);
    EXPECT_EQ(prefs.GetNumUsers(), 3);
    prefs.SetInt("soundlevel", 1, 0);
    EXPECT_EQ(prefs.GetNumUsers(), 3);
}

TEST(Prefs, DeleteUserMovesLaterPlayersDown) {
    TempFolder folder;
    {
        TPrefs prefs(true);
        // Name and level both follow from the index, so each value tells which player it belonged
        // to before the deletion.
        for (int i = 0; i < 5; ++i) {
            prefs.SetStr("name", str::format("p%d", i), i);
            prefs.SetInt("soundlevel", i * 100, i);
        }
        prefs.SetInt("only2", 1, 2);
        prefs.SetInt("curuser", 4, -1);
        // Five players become four, with indexes 0 to 3, which is why index 4 is refused on the
        // next line.
        EXPECT_TRUE(prefs.DeleteUser(2));
        EXPECT_FALSE(prefs.DeleteUser(4)) << "past the last player";
        EXPECT_FALSE(prefs.DeleteUser(-1));
    }
    // Opening the store again shows that the move reached the file and not just the first object.
    TPrefs prefs(true);
    ASSERT_EQ(prefs.GetNumUsers(), 4);
    const char* expected[] = {"p0", "p1", "p3", "p4"};
    const int levels[] = {0, 100, 300, 400};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(prefs.GetStr("name", "", i), expected[i]) << i;
        EXPECT_EQ(prefs.GetInt("soundlevel", -1, i), levels[i]) << i;
        // Index 2 now belongs to the former player 3, who must not inherit the value left by the
        // deleted one.
        EXPECT_EQ(prefs.GetInt("only2", 0, i), 0) << "the deleted player's values are gone";
    }
    EXPECT_EQ(prefs.GetStr("name", "none", 4), "none");
    EXPECT_EQ(prefs.GetInt("curuser", -1, -1), 4) << "shared values stay";

    // Of p0, p1, p3 and p4, removing the last leaves p0, p1 and p3, and removing the first then
    // leaves p1 and p3.
    EXPECT_TRUE(prefs.DeleteUser(3));
    EXPECT_TRUE(prefs.DeleteUser(0));
    EXPECT_EQ(prefs.GetNumUsers(), 2);
    EXPECT_EQ(prefs.GetStr("name", "", 0), "p1");
    EXPECT_EQ(prefs.GetStr("name", "", 1), "p3");
    EXPECT_TRUE(prefs.DeleteUser(0));
    EXPECT_TRUE(prefs.DeleteUser(0));
    EXPECT_EQ(prefs.GetNumUsers(), 0);
    // An emptied store must still take players, with the count starting again from 0.
    prefs.SetStr("name", "again", 0);
    EXPECT_EQ(prefs.GetNumUsers(), 1);
}

TEST(Prefs, UnusableStoreIsMovedAsideKeptAndReplaced) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> spoil;
    } cases[] = {
        {"not a database",
         [](const fs::path& path) { std::ofstream(path, std::ios::binary) << std::string(3000, 'j'); }},
        {"damaged page",
         [](const fs::path& path) {
             // Page 2 is a b-tree page of the store; an invalid page type
             // byte fails the integrity check.
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             // With pages of 4096 bytes, page 1 covers bytes 0 to 4095, so this offset is the
             // first byte of page 2.
             file.seekp(4096);
             file.put('\x7f');
         }},
        {"foreign tables",
         [](const fs::path& path) {
             // With the old file gone, sqlite3_open creates a new database. The result is valid
             // SQLite whose tables are not the store's own.
             fs::remove(path);
             runSql(path, "CREATE TABLE prefs(a); CREATE TABLE store(b);");
         }},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const fs::path path = folder.home() / "prefs.sqlite3";
        {
            TPrefs prefs(true);
            // These values belong to player 0, so a count of 0 players after the spoiling shows
            // that nothing was taken over.
            for (int i = 0; i < 20; ++i) prefs.SetStr(str::format("key%d", i), std::string(100, 'v'), 0);
        }
        c.spoil(path);
        // Read before the store is opened again, as this is the content that the moved file must
        // still have.
        const std::string spoiled = TempFolder::Read(path);

        testing::internal::CaptureStderr();
        {
            TPrefs prefs(true);
            EXPECT_EQ(prefs.GetNumUsers(), 0) << c.what;
            EXPECT_TRUE(prefs.SetStr("name", "fresh", 0)) << c.what;
        }
        const std::string report = testing::internal::GetCapturedStderr();
        EXPECT_NE(report.find("moved aside"), std::string::npos) << c.what << ": " << report;

        const auto aside = movedAside(folder.home());
        ASSERT_EQ(aside.size(), 1u) << c.what;
        // Comparing inside EXPECT_TRUE keeps the binary contents out of a failure message.
        EXPECT_TRUE(TempFolder::Read(aside[0]) == spoiled) << c.what << ": the old file is kept as it was";
        TPrefs reopened(true);
        EXPECT_EQ(reopened.GetStr("name", "", 0), "fresh") << c.what;
        // The replacement must open as a good store. A second moved file here would mean that it
        // was rejected too.
        EXPECT_EQ(movedAside(folder.home()).size(), 1u) << c.what;
    }
}

TEST(Prefs, UnwritableFolderFallsBackToMemory) {
    TempFolder folder;
    // With a plain file at the home path, no folder can be made there and no database opened
    // inside it.
    TempFolder::Write(folder.home(), "a file where the folder should be");
    testing::internal::CaptureStderr();
    TPrefs prefs(true);
    EXPECT_TRUE(prefs.SetInt("x", 1, 0));
    EXPECT_EQ(prefs.GetInt("x", 0, 0), 1);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("in memory"), std::string::npos) << report;
}
