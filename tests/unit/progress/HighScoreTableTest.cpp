/*
 * Checks the ten-place high score table: the rules for entering it, ranks, name handling and its
 * 192-byte file image. Most tests build a table by submitting rows in order, change it, and
 * compare the filled rows with a list. Encode and Decode are tested on bytes in memory first; the
 * last test goes through a real file after pointing DataPaths at a temporary home.
 */
#include "progress/HighScoreTable.h"

#include "framework/core/DataPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {
struct Row {
    // Borrowed, not owned: the text must outlive the row.
    const char* name;
    int score;
};

// Rows go through Submit, so the table's own rules apply to them and the order matters for equal
// scores.
HighScoreTable tableOf(const std::vector<Row>& rows) {
    HighScoreTable t;
    for (const auto& r : rows) t.Submit(r.name, r.score);
    return t;
}

std::vector<Row> rowsOf(const HighScoreTable& t) {
    std::vector<Row> rows;
    // An empty name marks the first unused place, and nothing after it is read.
    for (int i = 0; i < HighScoreTable::kEntries && !t.GetEntry(i).name.empty(); ++i)
        rows.push_back({t.GetEntry(i).name.c_str(), t.GetEntry(i).score});
    return rows;
}

void expectRows(const HighScoreTable& t, const std::vector<std::pair<std::string, int>>& want) {
    std::vector<std::pair<std::string, int>> got;
    // Copied into std::string so that names are compared by their text and not by pointer.
    for (const auto& r : rowsOf(t)) got.emplace_back(r.name, r.score);
    EXPECT_EQ(got, want);
}

HighScoreTable fullTable() {
    std::vector<Row> rows;
    static const char* names[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    // Scores fall from 1000 for "a" to 550 for "j", all different, so all ten places are taken.
    for (int i = 0; i < 10; ++i) rows.push_back({names[i], 1000 - 50 * i});
    return tableOf(rows);
}
}  // namespace

TEST(HighScoreTable, SubmitRules) {
    struct Case {
        const char* what;
        std::vector<Row> before;
        Row submit;
        std::vector<std::pair<std::string, int>> after;
    };
    const Case cases[] = {
        {"equal score goes below the older entry", {{"ann", 500}}, {"bob", 500}, {{"ann", 500}, {"bob", 500}}},
        {"a lower score of the same player changes nothing", {{"ann", 500}}, {"ann", 300}, {{"ann", 500}}},
        {"a higher score moves the single entry up and closes the gap",
         {{"ann", 900}, {"bob", 800}, {"cat", 700}},
         {"cat", 950},
         {{"cat", 950}, {"ann", 900}, {"bob", 800}}},
        {"a better score at the same place is replaced in place", {{"ann", 900}, {"bob", 800}}, {"bob", 850},
         {{"ann", 900}, {"bob", 850}}},
        {"a score of zero never enters an empty table", {}, {"ann", 0}, {}},
    };
    // A player holds at most one entry. When cat goes from 700 to 950, the old third place
    // disappears and the others move down one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HighScoreTable t = tableOf(c.before);
        t.Submit(c.submit.name, c.submit.score);
        expectRows(t, c.after);
    }
}

TEST(HighScoreTable, TenthPlace) {
    HighScoreTable t = fullTable();
    const int lowest = t.GetEntry(9).score;
    // A tie with tenth place, 550, is not enough, because the older entry wins; 551 pushes "j"
    // out.
    t.Submit("new", lowest);
    EXPECT_EQ(t.GetEntry(9).name, "j");
    t.Submit("new", lowest + 1);
    EXPECT_EQ(t.GetEntry(9).name, "new");
    EXPECT_EQ(t.GetEntry(9).score, lowest + 1);
}

TEST(HighScoreTable, EqualScoresShareARankWithoutGaps) {
    const HighScoreTable t = tableOf({{"a", 900}, {"b", 900}, {"c", 700}, {"d", 650}, {"e", 650}, {"f", 10}});
    const auto ranks = t.GetRanks();
    // Ranks count distinct scores, so the entry after two firsts is second, not third. Only the
    // six filled places are compared.
    EXPECT_EQ(std::vector<int>(ranks.begin(), ranks.begin() + 6), (std::vector<int>{1, 1, 2, 3, 3, 4}));
}

TEST(HighScoreTable, RenameAndCaseBlindLookup) {
    HighScoreTable t = tableOf({{"Ann", 900}, {"Bob", 800}});
    EXPECT_TRUE(t.ContainsName("aNN"));
    // Case is ignored, but the whole name must match; a beginning is not enough.
    EXPECT_FALSE(t.ContainsName("an"));
    t.RenamePlayer("Bob", "Robert");
    expectRows(t, {{"Ann", 900}, {"Robert", 800}});
}

TEST(HighScoreTable, LongNamesAreCutAtACharacterBoundary) {
    EXPECT_EQ(HighScoreTable::FitName("abcdefghijklmn"), "abcdefghijklmn");      // 14 bytes fit
    EXPECT_EQ(HighScoreTable::FitName("abcdefghijklmnop"), "abcdefghijklmn");
    // 13 ASCII bytes then a two-byte character: cutting at 14 would split it.
    EXPECT_EQ(HighScoreTable::FitName("abcdefghijklm\xc3\xa9x"), "abcdefghijklm");
    HighScoreTable t;
    // A name slot has 15 bytes, so at most 14 bytes of text fit before the zero.
    t.Submit("abcdefghijklmnopqrstuvwxyz", 10);
    const auto bytes = t.Encode();
    EXPECT_EQ(bytes[14], 0);  // the slot keeps its terminating zero
}

TEST(HighScoreTable, FileImageLayout) {
    HighScoreTable t = tableOf({{"Ann", 0x010203}, {"Bob", 900}});
    const auto b = t.Encode();
    ASSERT_EQ(b.size(), 192u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data())), "Ann");
    // Name slots follow each other every 15 bytes, ten of them filling bytes 0 to 149.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 15)), "Bob");
    EXPECT_EQ(b[150], 0);
    EXPECT_EQ(b[151], 0);
    // Scores start at 152, four bytes each, after two zero bytes: 0x010203 is stored as 03 02 01
    // 00. Ten scores end the image at 152 + 40 = 192.
    EXPECT_EQ(b[152], 0x03);  // lowest byte first
    EXPECT_EQ(b[154], 0x01);
    EXPECT_EQ(b[155], 0x00);
    // 900 is 0x0384, so the bytes are 0x84 and 0x03; the shift binds tighter than the or.
    EXPECT_EQ(b[156] | b[157] << 8, 900);

    HighScoreTable back;
    back.Decode(b.data(), b.size());
    expectRows(back, {{"Ann", 0x010203}, {"Bob", 900}});
}

TEST(HighScoreTable, ShortImageLeavesTheRestAsItWas) {
    HighScoreTable t = tableOf({{"Ann", 900}, {"Bob", 800}});
    const auto other = tableOf({{"Zed", 5}}).Encode();
    // The scores lie beyond these bytes, so Zed takes over Ann's name slot but keeps her 900.
    t.Decode(other.data(), 15);  // only the first name slot
    expectRows(t, {{"Zed", 900}, {"Bob", 800}});
}

TEST(HighScoreTable, FileRoundTripAndCreation) {
    const auto home = std::filesystem::temp_directory_path() / ("hs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(home);
    // Must come before any load or save, or the test would use the files of whatever home was set
    // before.
    DataPaths::SetHome(home);

    HighScoreTable created;
    created.LoadFromFile();  // missing: created with the empty table
    const auto file = home / "common" / "highscores.txt";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 192u);

    HighScoreTable t = tableOf({{"Ann", 900}});
    t.SaveToFile();
    HighScoreTable back;
    back.LoadFromFile();
    expectRows(back, {{"Ann", 900}});
    std::filesystem::remove_all(home);
}
