/*
 * Checks how story captions are looked up by page and sized to fit their band. The fixture writes
 * a string table with a short, a long and an endless caption and leaves out page three. Data roots
 * and the string table are shared by the whole process, so SetUp replaces both and TearDown puts
 * them back. Messages appear while a StoryCaptions is built, so stderr is captured around the
 * constructor.
 */
#include "screens/StoryCaptions.h"

#include "BuildConfig.h"

#include "framework/core/DataPaths.h"
#include "framework/data/StringTable.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
// A string table of captions in a scratch folder, before the game's data
// (for its font map).
class StoryCaptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = DataPaths::DataRoots();
        // The process id keeps test processes running at the same time out of each other's folder.
        root_ = std::filesystem::temp_directory_path() / ("umbravale-captions-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before it is loaded below.
        std::ofstream(root_ / "strings.xml")
            << "<strings>\n"
               "<string id=\"talepage1\">The moon rose.</string>\n"
               "<string id=\"talepage2\">Far away over the hills and the deep woods of the north, the shadow "
               "carried the keystone to the snowbound manor where it had made its nest long ago.</string>\n"
               "<string id=\"talepage4\">"
            << Long() << "</string>\n</strings>\n";
        DataPaths::SetDataRoots({root_, std::filesystem::path(UMBRAVALE_SOURCE_DATA_DIR)});
        ASSERT_TRUE(TStringTable::GetInstance()->LoadStringTable("strings.xml"));
    }
    void TearDown() override {
        // The old roots must be back before the table is reloaded, or the reload would look in the
        // scratch folder again.
        DataPaths::SetDataRoots(saved_);
        std::filesystem::remove_all(root_);
        testing::internal::CaptureStderr();
        TStringTable::GetInstance()->LoadStringTable("strings.xml");
        testing::internal::GetCapturedStderr();
    }
    // 40 times 14 characters, 560 in all: too long for the band even at the smallest size.
    static std::string Long() {
        std::string text;
        for (int i = 0; i < 40; ++i) text += "and on and on ";
        return text;
    }

    std::vector<std::filesystem::path> saved_;
    std::filesystem::path root_;
};
}  // namespace

TEST_F(StoryCaptionsTest, EachPageIsFittedToTheBand) {
    testing::internal::CaptureStderr();
    const StoryCaptions captions("Story/tale/", 4);
    const std::string said = testing::internal::GetCapturedStderr();

    // Pages count from 0 here but from 1 in the string ids, so Text(0) is talepage1 and the
    // missing talepage3 is page 2.
    EXPECT_EQ(captions.Text(0), "The moon rose.");
    EXPECT_EQ(captions.Size(0), StoryCaptions::kLargestSize) << "a short caption keeps the largest size";
    EXPECT_LT(captions.Size(1), StoryCaptions::kLargestSize) << "a long one is set smaller";
    EXPECT_GE(captions.Size(1), StoryCaptions::kSmallestSize);
    EXPECT_EQ(captions.Size(3), StoryCaptions::kSmallestSize) << "one that never fits stops at the smallest size";

    EXPECT_EQ(captions.Text(2), "") << "a page without a string has no caption";
    EXPECT_EQ(captions.Size(2), 0);
    EXPECT_NE(said.find("\"talepage3\""), std::string::npos) << said;
    EXPECT_EQ(said.find("talepage1"), std::string::npos) << said;

    EXPECT_EQ(captions.Text(-1), "");
    EXPECT_EQ(captions.Text(4), "") << "pages outside the story have none";
    // Drawing a page outside the story must simply return.
    captions.Draw(4, 1);

    testing::internal::CaptureStderr();
    // A second object for the same folder stays silent, so the record of what was reported is not
    // kept per object.
    const StoryCaptions again("Story/tale/", 4);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the missing string is reported once";
}
