/*
 * Moves the pointer frame by frame and checks its position in whole pixels. A key tap gives one
 * fixed nudge, while a held push gains speed until the screen's edge stops it.
 */
#include "hiddenobject/ScenePointer.h"

#include <gtest/gtest.h>

TEST(ScenePointer, ATapNudgesByItsStepAndNothingMore) {
    ScenePointer pointer;
    pointer.SetPosition(TVec2(100, 100));
    pointer.HoldKey(1, true);
    pointer.Step(16, TVec2());
    // Released before the next step, so any movement in that step would be left over from the tap.
    pointer.HoldKey(1, false);
    pointer.Step(16, TVec2());
    EXPECT_EQ(pointer.GetPoint().x, 100 + static_cast<int>(ScenePointer::kKeyNudge));
    EXPECT_EQ(pointer.GetPoint().y, 100);
}

TEST(ScenePointer, AHeldPushSpeedsUpAndStaysOnTheScreen) {
    ScenePointer pointer;
    pointer.SetPosition(TVec2(10, 300));
    const TVec2 right(1, 0);
    std::vector<int> steps;
    int last = pointer.GetPoint().x;
    for (int frame = 0; frame < 40; ++frame) {
        pointer.Step(16, right);
        steps.push_back(pointer.GetPoint().x - last);
        last = pointer.GetPoint().x;
    }
    EXPECT_GT(steps.back(), steps.front() * 3);
    // Enough frames to run into the right edge, where x stops at 799.
    for (int frame = 0; frame < 200; ++frame) pointer.Step(16, right);
    EXPECT_EQ(pointer.GetPoint().x, 799);
    // Let go, the speed starts over.
    pointer.Step(16, TVec2());
    pointer.Step(16, TVec2(-1, 0));
    EXPECT_LE(799 - pointer.GetPoint().x, 2);
}

// A small push on both axes reports no movement and leaves the position unchanged.
TEST(ScenePointer, TheStickDeadZoneMovesNothing) {
    ScenePointer pointer;
    pointer.SetPosition(TVec2(400, 300));
    EXPECT_FALSE(pointer.Step(16, TVec2(0.1f, -0.1f)));
    EXPECT_EQ(pointer.GetPoint().x, 400);
    EXPECT_EQ(pointer.GetPoint().y, 300);
}
