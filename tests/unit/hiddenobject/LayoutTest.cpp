// The object list's two rows, the parallax layer's scroll, and the panel's
// text effects.
#include "hiddenobject/BackGroundParallax.h"
#include "hiddenobject/NameRows.h"
#include "hiddenobject/ObjectListPanel.h"
#include "hiddenobject/TextEffects.h"
#include "framework/data/XmlNode.h"
#include "BuildConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {
std::vector<int> xs(const std::vector<NamePlace>& places) {
    std::vector<int> out;
    for (const NamePlace& p : places) out.push_back(p.x);
    return out;
}
std::vector<int> ys(const std::vector<NamePlace>& places) {
    std::vector<int> out;
    for (const NamePlace& p : places) out.push_back(p.y);
    return out;
}
}  // namespace

TEST(NameRowsTest, TenNamesLineUpInColumnsSpreadToTheStripsEnd) {
    // The gap goes in as the smallest space between columns and comes back as the one used. The
    // last column starts at 572, which is 432 after the first at 140. Four columns of 50 take 200
    // of that, and the remaining 232 over four gaps gives 58.
    uint16_t gap = 2;
    const auto places = LayOutNameRows(std::vector<int>(10, 50), gap);
    EXPECT_EQ(xs(places), (std::vector<int>{140, 248, 356, 464, 572, 140, 248, 356, 464, 572}));
    EXPECT_EQ(ys(places), (std::vector<int>{560, 560, 560, 560, 560, 580, 580, 580, 580, 580}));
    EXPECT_EQ(gap, 58);
}

TEST(NameRowsTest, TheUpperRowTakesTheLowerRowsColumnsAsFarAsTheyGo) {
    uint16_t gap = 2;
    const auto places = LayOutNameRows({30, 40, 50, 60, 70, 80, 90}, gap);
    // A column is as wide as the wider of its two names. The second row's 80 and 90 set the first
    // two columns, so the second starts at 140 + 80 + 38 = 258 and the third at 258 + 90 + 38 =
    // 386. The gap is (432 - 80 - 90 - 50 - 60) / 4 = 38.
    EXPECT_EQ(xs(places), (std::vector<int>{140, 258, 386, 474, 572, 140, 258}));
    EXPECT_EQ(gap, 38);
}

TEST(NameRowsTest, FewNamesAreNotSpreadAndTheGapNeverNarrows) {
    uint16_t gap = 2;
    // With the gap left at 2, each name follows the one before: 140 + 30 + 2 = 172, then 172 + 40
    // + 2 = 214.
    EXPECT_EQ(xs(LayOutNameRows({30, 40, 50}, gap)), (std::vector<int>{140, 172, 214}));
    EXPECT_EQ(gap, 2);

    gap = 2;
    std::vector<uint16_t> gaps;
    // The same gap variable is handed from one layout to the next while the list shrinks from ten
    // names to five, so each result is the lower limit for the following layout.
    for (int n = 10; n >= 5; --n) {
        LayOutNameRows(std::vector<int>(static_cast<std::size_t>(n), 50), gap);
        gaps.push_back(gap);
    }
    for (std::size_t i = 1; i < gaps.size(); ++i) EXPECT_GE(gaps[i], gaps[i - 1]) << "after " << 10 - i << " names";
}

TEST(NameRowsTest, SortingByLengthKeepsTheOrderOfEqualLengths) {
    std::vector<str> names = {"ccc", "a", "bb", "dd", "e"};
    SortNamesByLength(names);
    EXPECT_EQ(names, (std::vector<str>{"a", "e", "bb", "dd", "ccc"}));
}

TEST(ParallaxTest, OffsetGrowsWithSpeedAndWrapsWithinOnePicture) {
    BackGroundParallax layer;
    layer.SetSpeed(0.02f);
    // The offset counts in picture widths and grows by speed * milliseconds / 10, here 0.02 * 500
    // / 10 = 1.
    layer.Update(500);
    EXPECT_FLOAT_EQ(layer.GetOffset(), 1.0f) << "half a second at 0.02 moves one whole picture";

    // Only an offset above 1 is wrapped, and it loses all its whole pictures at once, so 2.25
    // becomes 0.25. Exactly 1 stays as it is, and so does a negative offset.
    const struct {
        float before, after;
    } wraps[] = {{1.5f, 0.5f}, {1.0f, 1.0f}, {2.25f, 0.25f}, {-0.3f, -0.3f}};
    for (const auto& w : wraps) {
        layer.SetOffset(w.before);
        layer.WrapOffset();
        EXPECT_FLOAT_EQ(layer.GetOffset(), w.after) << w.before;
    }
}

TEST(TextEffectsTest, NamesAreComparedExactly) {
    const struct {
        const char* name;
        TextEffects effect;
    } cases[] = {
        {"SHRINK_TEXT_ON", SHRINK_TEXT_ON},     {"SHRINK_TEXT_OFF", SHRINK_TEXT_OFF},
        {"COLOR_TEXT_EFFECT", COLOR_TEXT_EFFECT}, {"STRIKE_TEXT_EFFECT", STRIKE_TEXT_EFFECT},
        {"shrink_text_on", STRIKE_TEXT_EFFECT}, {"", STRIKE_TEXT_EFFECT},
    };
    // A name that matches none of the constants, such as one in lower case or an empty one, falls
    // back to STRIKE_TEXT_EFFECT.
    for (const auto& c : cases) EXPECT_EQ(TextEffectFromName(c.name), c.effect) << c.name;
}

TEST(ObjectListPanelTest, AFoundNameIsStruckColouredOrRemoved) {
    const struct {
        TextEffects mode;
        std::size_t entries, found;
    } cases[] = {
        {STRIKE_TEXT_EFFECT, 4, 2},  // both entries named "Bb" are struck
        {COLOR_TEXT_EFFECT, 3, 1},
        {SHRINK_TEXT_OFF, 3, 0},
        {SHRINK_TEXT_ON, 4, 0},  // the scene lays the list out again itself
    };
    // The list holds "Bb" twice. Striking keeps all four entries and marks both; colouring moves
    // just one of them to the found entries; SHRINK_TEXT_OFF removes one without recording it;
    // SHRINK_TEXT_ON leaves the list alone. The flash starts in all four modes.
    for (const auto& c : cases) {
        ObjectListPanel panel;
        panel.SetMode(c.mode);
        panel.LayOutNames({"Aa", "Bb", "Cc", "Bb"});
        panel.MarkNameFound("Bb");
        EXPECT_EQ(panel.GetEntries().size(), c.entries) << c.mode;
        EXPECT_EQ(panel.GetFoundEntries().size(), c.found) << c.mode;
        EXPECT_TRUE(panel.IsFlashOn());
        if (c.mode == COLOR_TEXT_EFFECT) {
            EXPECT_EQ(panel.GetFoundEntries()[0].color, TColor(1, 0, 0, 1));
        }
    }
}

TEST(ObjectListPanelTest, NamesFoundBeforeASaveAreMarkedWithoutAFlash) {
    ObjectListPanel panel;
    panel.SetMode(COLOR_TEXT_EFFECT);
    panel.LayOutNames({"Aa", "Bb", "Cc"});
    // The flags run parallel to the names by index, and the seven not written here are false. "Aa"
    // and "Cc" are therefore found, and "Bb" is the one entry left.
    const bool flags[10] = {true, false, true};
    panel.MarkFoundNames({"Aa", "Bb", "Cc"}, flags);
    ASSERT_EQ(panel.GetEntries().size(), 1u);
    EXPECT_EQ(panel.GetEntries()[0].text, "Bb");
    EXPECT_EQ(panel.GetFoundEntries().size(), 2u);
    EXPECT_FALSE(panel.IsFlashOn());
}

TEST(ObjectListPanelTest, FlashPulsesYellowToWhiteForTwoAndAHalfSeconds) {
    const struct {
        unsigned time;
        float blue;
    } samples[] = {{0, 0}, {125, 0.5f}, {250, 1}, {500, 0}, {2499, 0.004f}, {2500, 1}, {9000, 1}};
    // Blue alone tells yellow (0) from white (1). A pulse lasts 500 ms with its peak at 250, so
    // 125 gives 0.5, and 2499, one millisecond before the fifth pulse ends, gives 1 / 250 = 0.004.
    // From 2500 on the colour stays white.
    for (const auto& s : samples) EXPECT_NEAR(ObjectListPanel::FlashColor(s.time).b, s.blue, 1e-3) << s.time;
}

TEST(ObjectListPanelTest, PanelAreaHintCountAndBonusPoint) {
    ObjectListPanel panel;
    EXPECT_TRUE(panel.IsOverPanel(TPoint(400, 580)));
    EXPECT_FALSE(panel.IsOverPanel(TPoint(400, 300)));
    EXPECT_EQ(panel.BonusPoint(), TVec3(340, 530, 0));
    // The hint count is capped at 999.
    panel.SetHintCount(1000);
    EXPECT_EQ(panel.GetHintCount(), 999);
}

// Every scene of the game's data, with its ten longest names on the list:
// each name fits its place on the row and ends on the parchment.
TEST(ObjectListPanelTest, TheLongestNamesOfEveryLevelFitTheirPlaces) {
    // The folder is listed straight from the disk, while the documents are opened below by their
    // path relative to the data folder.
    const std::filesystem::path levels = std::filesystem::path(UMBRAVALE_SOURCE_DATA_DIR) / "HiddenObject/Levels";
    int checked = 0;
    for (const auto& level : std::filesystem::directory_iterator(levels)) {
        const std::filesystem::path list = level.path() / "objectNameList.xml";
        if (!std::filesystem::exists(list)) continue;
        TXmlNode document;
        ASSERT_TRUE(document.ParseFile(("HiddenObject/Levels/" + level.path().filename().string() +
                                        "/objectNameList.xml").c_str()));
        TXmlNode strings = document.GetChild("strings"), entry;
        std::vector<str> names;
        while (strings.GetNextChild("string", &entry)) names.push_back(entry.GetContent());
        // Sorting longest first lets the resize keep the ten longest, measured in characters and
        // not in pixels. The stable sort keeps names of equal length in file order.
        // SortNamesByLength then puts the survivors shortest first before they are laid out.
        std::stable_sort(names.begin(), names.end(), [](const str& a, const str& b) { return a.length() > b.length(); });
        if (names.size() > 10) names.resize(10);
        SortNamesByLength(names);
        ObjectListPanel panel;
        panel.LayOutNames(names);
        for (const NameEntry& name : panel.GetEntries()) {
            // The room is the width a name has at its place on the row, so a wider name would run
            // out of it. The next check is separate: it holds the name's right end to x 664.
            EXPECT_LE(name.width, name.room) << level.path().filename() << ": " << name.text.c_str();
            EXPECT_LE(name.x + name.width, 664) << level.path().filename() << ": " << name.text.c_str();
        }
        ++checked;
    }
    // Without this count the test would pass with nothing checked if no level folder had a name
    // list.
    EXPECT_GT(checked, 1);
}
