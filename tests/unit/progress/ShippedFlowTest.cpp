// The game's own gameflow.xml against the data beside it: every screen's
// script exists, and its "Information" names what that kind of screen reads
// (a story folder with its story.xml, a scene's or a board's level file,
// Mastermind's colour count within the five pictures), so that a screen
// wired before its data landed, or a misspelt path, fails here instead of
// in the middle of a game.
#include "framework/core/DataPaths.h"
#include "framework/data/XmlNode.h"

#include "BuildConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {
const std::filesystem::path kData = UMBRAVALE_SOURCE_DATA_DIR;

struct Entry {
    std::string script, information;
};

class ShippedFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = DataPaths::DataRoots();
        DataPaths::SetDataRoots({kData});
    }
    void TearDown() override { DataPaths::SetDataRoots(saved_); }

    static std::vector<Entry> Entries() {
        TXmlNode document;
        document.ParseFile("gameflow.xml");
        TXmlNode flow = document.GetChild("GameFlow");
        flow.ResetChildren();
        std::vector<Entry> entries;
        TXmlNode screen;
        while (flow.GetNextChild("Screen", &screen)) {
            entries.push_back({screen.GetChildContent("Script").std(), screen.GetChildContent("Information").std()});
        }
        return entries;
    }

private:
    std::vector<std::filesystem::path> saved_;
};
}  // namespace

TEST_F(ShippedFlowTest, EveryScreenNamesDataThatExists) {
    const std::vector<Entry> entries = Entries();
    ASSERT_FALSE(entries.empty());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        SCOPED_TRACE(testing::Message() << "screen " << i << ": " << e.script << " " << e.information);
        EXPECT_TRUE(std::filesystem::is_regular_file(kData / e.script));
        if (e.script == "HiddenObject/Script/story.lua") {
            EXPECT_TRUE(std::filesystem::is_regular_file(kData / (e.information + "story.xml")));
        } else if (e.script == "HiddenObject/Script/hiddenobject.lua" ||
                   e.script == "Concentration/Script/concentration.lua") {
            EXPECT_TRUE(std::filesystem::is_regular_file(kData / e.information));
        } else if (e.script == "Mastermind/Script/mastermind.lua") {
            const int colours = str(e.information).to_int();
            EXPECT_TRUE(colours >= 2 && colours <= 5) << colours << " colours";
        } else {
            EXPECT_EQ(e.script, "Simon/Script/simon.lua") << "a kind of screen this test does not know";
        }
    }
}
