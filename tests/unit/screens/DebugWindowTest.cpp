#include "screens/DebugWindow.h"

#include <gtest/gtest.h>

TEST(DebugWindow, GridAndCells) {
    EXPECT_EQ(DebugWindow::GridSize(10), 4);
    EXPECT_EQ(DebugWindow::GridSize(1), 1);
    EXPECT_EQ(DebugWindow::GridSize(16), 4);
    EXPECT_EQ(DebugWindow::GridSize(17), 5);

    // Ten entries: cells of 200 x 150.
    EXPECT_EQ(DebugWindow::EntryAt(TPoint(10, 10), 10), 0);
    EXPECT_EQ(DebugWindow::EntryAt(TPoint(210, 160), 10), 5);
    EXPECT_EQ(DebugWindow::EntryAt(TPoint(790, 590), 10), -1);  // cell 15 holds no entry
    EXPECT_EQ(DebugWindow::EntryAt(TPoint(799, 599), 1), 0);    // one cell covers the screen
    // The game's 25 entries fill a grid of five by five: cells of 160 x 120.
    EXPECT_EQ(DebugWindow::GridSize(25), 5);
    EXPECT_EQ(DebugWindow::EntryAt(TPoint(170, 130), 25), 6);
    EXPECT_EQ(DebugWindow::EntryAt(TPoint(799, 599), 25), 24);
}

TEST(DebugWindow, TagsCountEachKindOfScreen) {
    const std::vector<str> scripts = {
        "HiddenObject/Script/story.lua", "HiddenObject/Script/hiddenobject.lua", "Simon\\Script\\simon.lua",
        "HiddenObject/Script/story.lua", "Mastermind/Script/Mastermind.lua",    "Concentration/concentration.lua",
        "Other/menu.lua",                "hiddenobject.lua",                       "a/x"};
    const std::vector<str> tags = DebugWindow::CellTags(scripts);
    const std::vector<str> expected = {"sto1", "hid1", "sim1", "sto2", "mas1", "con1", "", "hid2", ""};
    EXPECT_EQ(tags, expected);
}
