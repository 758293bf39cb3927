/*
 * Drives a message panel's zoom and an image button's mouse handling by direct calls. The panel
 * reports the end of its zoom through the result of a tick. The button tests share a fixture with
 * one button and feed it moves, presses and releases; its hovered and pressed flags carry over
 * from call to call, so the order of the calls is part of each case.
 */
#include "gamekit/ImageButton.h"
#include "gamekit/MessagePanel.h"

#include <gtest/gtest.h>

#include <vector>

TEST(MessagePanelTest, ZoomCompletesOnceAndShowingAgainRestartsIt) {
    MessagePanel panel;
    panel.SetPicture("Mastermind/Image/retryscreen", 26);
    EXPECT_FALSE(panel.Tick(100)) << "a hidden panel does not zoom";
    panel.Show();
    std::vector<bool> ticks;
    // The zoom ends on the second tick of 100, and the third returns false because the end is
    // reported once per showing.
    for (int i = 0; i < 3; ++i) ticks.push_back(panel.Tick(100));
    EXPECT_EQ(ticks, (std::vector<bool>{false, true, false}));
    panel.Hide();
    panel.Show();
    EXPECT_FALSE(panel.Tick(100));
    EXPECT_TRUE(panel.Tick(100));
}

namespace {
// A 40 x 20 button at (100, 100): x 80-120, y 90-110.
class ImageButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        button.Setup("Pictures/block", "Pictures/block", "Pictures/block", TVec2(100, 100), "hint");
    }
    ImageButton button;
    const TPoint on = TPoint(100, 100);
    const TPoint off = TPoint(300, 300);
};
}  // namespace

TEST_F(ImageButtonTest, PressAndReleaseOnItIsAClick) {
    button.OnMouseMove(on);
    EXPECT_TRUE(button.IsHovered());
    EXPECT_TRUE(button.OnMouseDown(on));
    EXPECT_TRUE(button.IsPressed());
    EXPECT_TRUE(button.OnMouseUp(on));
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(ImageButtonTest, ReleasingElsewhereLeavesItPressedUntilTheMouseMoves) {
    EXPECT_TRUE(button.OnMouseDown(on));
    // A release off the button is no click and does not clear the pressed flag; the next move off
    // the button does.
    EXPECT_FALSE(button.OnMouseUp(off));
    EXPECT_TRUE(button.IsPressed());
    button.OnMouseMove(off);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_FALSE(button.OnMouseDown(off));
}

TEST_F(ImageButtonTest, DisabledButtonStillTakesThePressButNothingElse) {
    button.SetEnabled(false);
    button.OnMouseMove(on);
    EXPECT_FALSE(button.IsHovered());
    EXPECT_TRUE(button.OnMouseDown(on));
    EXPECT_TRUE(button.IsPressed());
    EXPECT_FALSE(button.OnMouseUp(on));
    button.OnMouseMove(off);
    // Unlike the enabled button above, a disabled one keeps its pressed flag when the mouse moves
    // away.
    EXPECT_TRUE(button.IsPressed());
}

TEST_F(ImageButtonTest, RefusingButtonNeitherLightsUpNorClicks) {
    button.OnMouseMove(on);
    button.SetRefusing(true);
    EXPECT_FALSE(button.IsHovered()) << "refusing puts out the hover light";
    button.OnMouseMove(off);
    button.OnMouseMove(on);
    EXPECT_FALSE(button.IsHovered());
    EXPECT_TRUE(button.OnMouseDown(on)) << "the press is taken, so that it reaches nothing under the button";
    EXPECT_FALSE(button.OnMouseUp(on));
    // A refusing button reports no click, yet the release clears the pressed flag, which a
    // disabled button would keep.
    EXPECT_FALSE(button.IsPressed());
    button.SetRefusing(false);
    EXPECT_TRUE(button.OnMouseDown(on));
    EXPECT_TRUE(button.OnMouseUp(on));
}
