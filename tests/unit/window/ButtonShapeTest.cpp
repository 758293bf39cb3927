// A button with "hitalpha" takes the mouse only on its picture's opaque
// pixels: the round fixture button (a disc of radius 38 in 80 x 80) lets
// clicks on its corners through to the window under it.
#include "tests/unit/window/DrawnWindowTest.h"

#include "framework/core/Event.h"
#include "framework/window/Button.h"
#include "framework/window/WindowStyle.h"

#include <string>

namespace {
TEvent mouse(int kind, int x, int y) {
    TEvent event;
    event.kind = kind;
    event.point = TPoint(x, y);
    return event;
}

// The button at (420, 410), 80 x 80, so its disc's centre is (460, 450).
class ButtonShapeTest : public DrawnWindowTest {
protected:
    void SetUp() override {
        DrawnWindowTest::SetUp();
        TModalWindow* screen = MakeModal("screen");
        Manager().PushModal(screen);
        // This window covers the button's whole rectangle, so a press that the button lets through
        // is counted here. It is added first, which puts the button above it.
        under_ = AddChild(screen, "under", TRect(300, 300, 600, 600));
        button_ = AddChild<TButton>(screen, "round", TRect(420, 410, 500, 490));
        button_->SetCommand([this] { ++commands_; });
    }
    // May be called again within a test. Without a picture the style has no "picture" key at all.
    void Init(int hitAlpha, bool withPicture = true) {
        TWindowStyle style;
        if (withPicture) style.SetString("picture", "Drawing/brass");
        style.SetNumber("hitalpha", hitAlpha);
        button_->Init(style);
    }
    void Click(int x, int y) { Press(x, y, x, y); }
    // Press and release points are separate, so a test can let go somewhere other than where it
    // pressed.
    void Press(int x, int y, int releaseX, int releaseY) {
        Manager().HandleEvent(mouse(TEvent::kMouseDown, x, y));
        Manager().HandleEvent(mouse(TEvent::kMouseUp, releaseX, releaseY));
    }

    ProbeWindow* under_ = nullptr;
    TButton* button_ = nullptr;
    int commands_ = 0;
};
}  // namespace

TEST_F(ButtonShapeTest, OnlyTheOpaqueDiscTakesTheMouse) {
    Init(128);
    struct Case {
        int x, y;
        bool onButton;
        const char* where;
    };
    // The distance to the centre (460, 450) decides: (460, 414) is 36 away and inside the radius
    // of 38, while (460, 411) is 39 away and outside, though still in the rectangle. The two
    // corner points are about 52 away.
    const Case cases[] = {
        {460, 450, true, "centre"},
        {460, 414, true, "just inside the top of the disc"},
        {460, 411, false, "just above the disc, inside the rectangle"},
        {423, 413, false, "top-left corner"},
        {497, 487, false, "bottom-right corner"},
        {425, 450, true, "left of the centre, inside the disc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(button_->ContainsPoint(TPoint(c.x, c.y)), c.onButton);
        // The counters run on through all cases, so each case compares with the values from before
        // its click.
        const int commandsBefore = commands_, underBefore = under_->Count("down");
        Click(c.x, c.y);
        EXPECT_EQ(commands_ - commandsBefore, c.onButton ? 1 : 0);
        EXPECT_EQ(under_->Count("down") - underBefore, c.onButton ? 0 : 1);
        // Highlighting follows the same shape as clicking: a pointer over a transparent corner
        // must not light the button up.
        Manager().HandleEvent(mouse(TEvent::kMouseMove, c.x, c.y));
        EXPECT_EQ(button_->IsHighlighted(), c.onButton);
    }
}

TEST_F(ButtonShapeTest, ReleasedOnATransparentCornerIsNoClick) {
    Init(128);
    // The press is on the centre and the release on a corner that is still inside the rectangle.
    // The command must not run, and the button must not stay pressed.
    Press(460, 450, 423, 413);
    EXPECT_EQ(commands_, 0);
    EXPECT_FALSE(button_->IsPressed());
}

TEST_F(ButtonShapeTest, WithoutHitAlphaOrPictureTheWholeRectangleCounts) {
    // The shape needs both a picture and a hitalpha above 0. Each pass leaves one of them out, and
    // the corner that the disc would let through then runs the command.
    for (const bool withPicture : {true, false}) {
        SCOPED_TRACE(withPicture ? "picture, hitalpha 0" : "no picture, hitalpha 128");
        Init(withPicture ? 0 : 128, withPicture);
        const int before = commands_;
        Click(423, 413);
        EXPECT_EQ(commands_, before + 1);
        // The count is 0 in both passes, since no press may reach the window below.
        EXPECT_EQ(under_->Count("down"), 0);
    }
}

TEST_F(ButtonShapeTest, HitAlphaOutsideTheByteRangeIsReportedAndClamped) {
    testing::internal::CaptureStderr();
    // The value is too large for a byte and is limited rather than ignored: if it were dropped to
    // 0, the whole rectangle would count and the corner check below would fail. The centre must
    // still take the mouse at the limited value.
    Init(300);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("hitalpha 300"), std::string::npos) << messages;
    EXPECT_TRUE(button_->ContainsPoint(TPoint(460, 450)));
    EXPECT_FALSE(button_->ContainsPoint(TPoint(423, 413)));
}
