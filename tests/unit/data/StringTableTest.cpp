/*
 * Checks how TStringTable loads texts from XML files in the data folder and hands them out by id.
 * Loading replaces the whole table, while merging adds entries and overrides equal ids. The local
 * variants pick a file by language, and SetLanguage reads the files already in use again. The
 * fixture writes the files before each test, and problems are looked for in the captured stderr
 * output.
 */
#include "framework/data/StringTable.h"

#include "tests/unit/core/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {
// Callers pass only the entries. A file that needs a broken or different root is written without
// this helper.
std::string table(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<strings>\n" + entries + "</strings>\n";
}

// Each test gets its own folder and its own table. Members are destroyed in reverse order, so the
// folder outlives the table.
class StringTableTest : public testing::Test {
protected:
    // Both good tables define windowtitle, which makes an override by a merge visible. The first
    // bad file never closes its string element, and the second is well-formed but has another
    // root.
    void SetUp() override {
        TempFolder::Write(folder_.data() / "strings.xml",
                          table("<string id=\"windowtitle\">Umbravale</string>\n"
                                "<string id=\"score\">%1 points of %2</string>\n"
                                "<string id=\"clock\">Ключ</string>\n"));
        TempFolder::Write(folder_.data() / "HiddenObject" / "objectNameList.xml",
                          table("<string id=\"key_lamp\">Oil lamp</string>\n"
                                "<string id=\"windowtitle\">Umbravale: scene</string>\n"));
        TempFolder::Write(folder_.data() / "broken.xml", "<strings><string id=\"x\">y</strings>");
        TempFolder::Write(folder_.data() / "wrongroot.xml", "<texts><string id=\"x\">y</string></texts>");
    }

    // Returns what the action wrote to stderr. Googletest allows one stderr capture at a time, so
    // calls must not be nested.
    std::string quietly(const std::function<void()>& action) {
        testing::internal::CaptureStderr();
        action();
        return testing::internal::GetCapturedStderr();
    }

    TempFolder folder_;
    TStringTable strings_;
};
}  // namespace

TEST_F(StringTableTest, SubstitutesNumberedArguments) {
    ASSERT_TRUE(strings_.LoadStringTable("strings.xml"));
    EXPECT_EQ(strings_.GetString("score", "12", "40"), "12 points of 40");
    // Arguments left out are filled in as empty text, so both placeholders vanish and the spaces
    // around them stay.
    EXPECT_EQ(strings_.GetString("score"), " points of ");
    EXPECT_EQ(strings_.GetString("clock"), "Ключ");

    TempFolder::Write(folder_.data() / "forms.xml",
                      table("<string id=\"all\">%5%4%3%2%1</string>\n"
                            "<string id=\"literal\">100%% %6 %x %</string>\n"
                            "<string id=\"nested\">%1</string>\n"));
    // Merging keeps the entries of strings.xml and adds the three new ones.
    ASSERT_TRUE(strings_.MergeStringTable("forms.xml"));
    EXPECT_EQ(strings_.GetString("all", "a", "b", "c", "d", "e"), "edcba");
    // Only %1 to %5 are placeholders and %% gives one percent sign. %6, %x and a lone % at the end
    // stay as they are.
    EXPECT_EQ(strings_.GetString("literal", "a"), "100% %6 %x %");
    EXPECT_EQ(strings_.GetString("nested", "%2", "no"), "%2") << "arguments are not substituted again";
}

TEST_F(StringTableTest, MissingIdGivesTheIdAndIsReportedOnce) {
    ASSERT_TRUE(strings_.LoadStringTable("strings.xml"));
    const std::string report = quietly([&] {
        EXPECT_EQ(strings_.GetString("key_vase"), "key_vase");
        EXPECT_EQ(strings_.GetString("key_vase"), "key_vase");
    });
    EXPECT_NE(report.find("key_vase"), std::string::npos);
    // The first and the last match are at the same place only if there is exactly one. The check
    // before this one rules out that both are npos.
    EXPECT_EQ(report.find("key_vase"), report.rfind("key_vase")) << report;
}

TEST_F(StringTableTest, HasStringAsksWithoutReporting) {
    ASSERT_TRUE(strings_.LoadStringTable("strings.xml"));
    const std::string report = quietly([&] {
        EXPECT_TRUE(strings_.HasString("windowtitle"));
        EXPECT_FALSE(strings_.HasString("key_vase"));
    });
    // GetString would report this missing id, so an empty capture shows that HasString stays
    // silent.
    EXPECT_EQ(report, "");
}

TEST_F(StringTableTest, MergeOverridesAndAddsWhileLoadReplaces) {
    ASSERT_TRUE(strings_.LoadStringTable("strings.xml"));
    // The file on disk is HiddenObject/objectNameList.xml, so this also checks that the lookup
    // ignores case.
    ASSERT_TRUE(strings_.MergeStringTable("hiddenobject/objectnamelist.xml"));
    EXPECT_EQ(strings_.GetString("key_lamp"), "Oil lamp");
    EXPECT_EQ(strings_.GetString("windowtitle"), "Umbravale: scene");
    EXPECT_EQ(strings_.GetString("score", "1", "2"), "1 points of 2");

    ASSERT_TRUE(strings_.LoadStringTable("strings.xml"));
    EXPECT_EQ(strings_.GetString("windowtitle"), "Umbravale");
    // The new load dropped the merged entries, so the id itself comes back. The report that goes
    // with it is swallowed by quietly.
    quietly([&] { EXPECT_EQ(strings_.GetString("key_lamp"), "key_lamp"); });
}

TEST_F(StringTableTest, BrokenFilesAreReportedAndLeaveTheTableAsDocumented) {
    ASSERT_TRUE(strings_.LoadStringTable("strings.xml"));
    // Each file fails at another stage: it does not exist, it does not parse, or it parses but has
    // the wrong root element.
    for (const char* file : {"missing.xml", "broken.xml", "wrongroot.xml"}) {
        const std::string report = quietly([&] { EXPECT_FALSE(strings_.MergeStringTable(file)); });
        EXPECT_NE(report.find(file), std::string::npos) << report;
        EXPECT_EQ(strings_.GetString("windowtitle"), "Umbravale") << "a failed merge keeps the table";
    }
    // Unlike a failed merge, a failed load leaves the table empty, so the next lookup gives back
    // the id.
    quietly([&] { EXPECT_FALSE(strings_.LoadStringTable("broken.xml")); });
    quietly([&] { EXPECT_EQ(strings_.GetString("windowtitle"), "windowtitle"); });
}

TEST_F(StringTableTest, EntriesWithoutIdAreSkippedWithAReport) {
    TempFolder::Write(folder_.data() / "noid.xml",
                      table("<string>lost</string><string id=\"\">lost too</string><string id=\"k\">v</string>"));
    // Both the missing and the empty id are skipped, and the report gives their number, 2. The
    // load still succeeds and keeps the entry with id k.
    const std::string report = quietly([&] { EXPECT_TRUE(strings_.LoadStringTable("noid.xml")); });
    EXPECT_NE(report.find("2 <string>"), std::string::npos) << report;
    EXPECT_EQ(strings_.GetString("k"), "v");
}

// The local files: stringsFrench.xml in place of strings.xml, and the
// English object names where the room has no French list yet.
TEST_F(StringTableTest, LocalTablesAreReadAgainInAnotherLanguage) {
    TempFolder::Write(folder_.data() / "stringsFrench.xml", table("<string id=\"windowtitle\">Umbravale (fr)</string>\n"));
    TempFolder::Write(folder_.data() / "creditsFrench.txt", "[Générique]\n");
    ASSERT_TRUE(strings_.LoadLocalStringTable("strings.xml"));
    ASSERT_TRUE(strings_.MergeLocalStringTable("HiddenObject/objectNameList.xml"));
    EXPECT_EQ(strings_.GetString("windowtitle"), "Umbravale: scene");
    EXPECT_EQ(strings_.LocalFile("credits.txt"), "credits.txt");

    // Reads both tables again in their old order, with no new load call. The title comes first
    // from stringsFrench.xml and is then overridden by the object names.
    strings_.SetLanguage("French");
    EXPECT_EQ(strings_.GetString("windowtitle"), "Umbravale: scene") << "the merged list still overrides";
    EXPECT_EQ(strings_.GetString("key_lamp"), "Oil lamp") << "no French list: the English one stands in";
    // The French file replaces strings.xml as a whole, not id by id, so an entry it lacks falls
    // back to its id.
    quietly([&] { EXPECT_EQ(strings_.GetString("score"), "score") << "the English table is gone"; });
    // The language goes between the name and the extension, but only if such a file exists.
    EXPECT_EQ(strings_.LocalFile("credits.txt"), "creditsFrench.txt");
    EXPECT_EQ(strings_.LocalFile("messagestrings.xml"), "messagestrings.xml") << "no French file";

    // Loading afresh drops the merged object names, which uncovers the title from the French file.
    ASSERT_TRUE(strings_.LoadLocalStringTable("strings.xml"));
    EXPECT_EQ(strings_.GetString("windowtitle"), "Umbravale (fr)");
    strings_.SetLanguage("");
    EXPECT_EQ(strings_.GetString("windowtitle"), "Umbravale");
}

// With marking on, the texts handed out from the language's own files are
// known as table texts, pieces of them (a wrapped line) too; an English file
// standing in for a missing French one marks nothing.
TEST_F(StringTableTest, MarkingKnowsTheTextsOfTheLanguagesOwnFiles) {
    TempFolder::Write(folder_.data() / "stringsFrench.xml",
                      table("<string id=\"score\">%1 points sur %2</string>\n<string id=\"help\">Cherchez bien les objets</string>\n"));
    TempFolder::Write(folder_.data() / "creditsFrench.txt", "[Générique]\nMusique | Aurelian Cross\n");
    ::setenv("UMBRAVALE_MARK_STRINGS", "1", 1);
    // The variable is set before the language and the tables are chosen, and stays set until the
    // last text has been handed out or marked.
    strings_.SetLanguage("French");
    ASSERT_TRUE(strings_.LoadLocalStringTable("strings.xml"));
    ASSERT_TRUE(strings_.MergeLocalStringTable("HiddenObject/objectNameList.xml"));
    // Texts are marked as they are handed out, so this one is known in its finished form, "12
    // points sur 40".
    strings_.GetString("score", "12", "40");
    strings_.GetString("help");
    strings_.GetString("key_lamp");
    // Asking for the file is enough to mark its texts. The heading is known without its brackets,
    // and the part before the bar is known by itself.
    strings_.LocalFile("credits.txt");
    // Makes a text known that stands in none of the files.
    strings_.Mark("Clair de lune");
    ::unsetenv("UMBRAVALE_MARK_STRINGS");
    const struct {
        const char* line;
        bool marked;
    } cases[] = {{"12 points sur 40", true}, {"Cherchez bien", true}, {"les objets", true},
                 {"Générique", true},        {"Musique", true},       {"Clair de lune", true},
                 {"Oil lamp", false},        {"Hint", false},         {"points sur 41", false}};
    for (const auto& c : cases) EXPECT_EQ(strings_.IsMarked(c.line), c.marked) << c.line;
}

TEST(StringTableInstance, IsOneTableForTheProcess) {
    // Both calls must give the same result. The tests above use a table of their own from the
    // fixture instead.
    EXPECT_EQ(TStringTable::GetInstance(), TStringTable::GetInstance());
}
