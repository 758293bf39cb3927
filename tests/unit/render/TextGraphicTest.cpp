// Text graphics: wrapping, bounds, alignment, drawing, clipping and scroll.
#include "RenderTestSupport.h"

#include "framework/render/TextFitLog.h"
#include "framework/render/TextGraphic.h"

using render_test::HeadlessTest;

namespace {
const char* const kFont = "HiddenObject/UI/Font/arial.mvec";

class TextGraphicTest : public HeadlessTest {
protected:
    // Overwrites graphic_ without destroying what it held, so a test that calls this again must
    // call Destroy first. White text is what LitPixels can find on the black frame.
    TTextGraphic* Make(const char* text, int width, int flags = 0, int size = 20) {
        graphic_ = TTextGraphic::Create(text, width, 200, flags, kFont, size, TColor(1, 1, 1, 1));
        return graphic_;
    }
    // Destroys the last graphic while the base fixture is still up. A test that destroys it itself
    // must make another or set graphic_ to null, or it would be destroyed twice.
    void TearDown() override {
        if (graphic_) TTextGraphic::Destroy(graphic_);
        HeadlessTest::TearDown();
    }
    TRect Bounds() {
        TRect r;
        graphic_->GetTextBounds(r, 1);
        return r;
    }
    // Bright pixels of the presented frame within the rectangle.
    int LitPixels(const TRect& area) const {
        // Red alone decides, which is enough for white on black; values of 100 or less, such as
        // faint letter edges, don't count. The right and bottom sides of the area are excluded.
        int lit = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) lit += Pixel(x, y).r > 100;
        return lit;
    }
    // Drawing belongs between BeginFrame and Present; the pixel checks then read the presented
    // frame, so they must come after this call.
    void Frame(const std::function<void()>& draw) {
        TDisplay::GetInstance()->BeginFrame();
        draw();
        TDisplay::GetInstance()->Present();
    }
    // Null until Make runs, which TearDown checks for.
    TTextGraphic* graphic_ = nullptr;
};
}  // namespace

TEST_F(TextGraphicTest, OneLineWhenItFits) {
    Make("Candle", 500);
    const TRect one = Bounds();
    EXPECT_EQ(one.left, 0);
    EXPECT_EQ(one.top, 0);
    EXPECT_GT(one.right, 30);
    EXPECT_LT(one.right, 100);
    // One line of size 20 is 20 to 29 pixels high, so a second line would break the upper limit.
    EXPECT_GE(one.bottom, 20);
    EXPECT_LT(one.bottom, 30);
}

TEST_F(TextGraphicTest, WrapsAtTheBoxWidthBetweenWords) {
    Make("one two three four five six seven eight nine ten", 500);
    const TRect wide = Bounds();
    // The text fits on one line at 500, and bounds start at 0, so the bottom edge is the height of
    // a line.
    const int lineHeight = wide.bottom;
    TTextGraphic::Destroy(graphic_);
    Make("one two three four five six seven eight nine ten", 120);
    const TRect narrow = Bounds();
    // One pixel beyond the box is tolerated.
    EXPECT_LE(narrow.right, 121);
    EXPECT_GE(narrow.bottom, 3 * lineHeight);
    // The height grows by whole lines, with nothing added above, below or between them.
    EXPECT_EQ(narrow.bottom % lineHeight, 0);
}

TEST_F(TextGraphicTest, LineBreaksAndLongWords) {
    // The empty line between the two breaks counts with full height.
    Make("a\n\nb\n", 500);
    const TRect r = Bounds();
    TTextGraphic::Destroy(graphic_);
    Make("a", 500);
    const int lineHeight = Bounds().bottom;
    EXPECT_EQ(r.bottom, 3 * lineHeight);  // the final break ends the third line
    TTextGraphic::Destroy(graphic_);
    // A word wider than the box has no space to wrap at, so it must be broken inside, here over at
    // least three lines.
    Make("Supercalifragilisticexpialidocious", 60);
    EXPECT_LE(Bounds().right, 61);
    EXPECT_GE(Bounds().bottom, 3 * lineHeight);
}

TEST_F(TextGraphicTest, CentredAndRightAlignedLines) {
    Make("mid", 400, TTextGraphic::kCenter);
    const TRect centred = Bounds();
    // The bounds of an aligned line begin where its text begins, not at the box's left side, so
    // their middle is the box's middle, 400 / 2 = 200.
    EXPECT_NEAR((centred.left + centred.right) / 2, 200, 2);
    TTextGraphic::Destroy(graphic_);
    Make("end", 400, TTextGraphic::kRight);
    EXPECT_NEAR(Bounds().right, 400, 1);
}

TEST_F(TextGraphicTest, MarkupSizeMakesTallerLines) {
    Make("small", 500, TTextGraphic::kMarkup);
    const int plain = Bounds().bottom;
    // Bounds are read straight after SetText, so the new text must be laid out without a draw in
    // between.
    graphic_->SetText("small <font size='40'>BIG</font>");
    // The largest size in a line sets its height: 40 beside 20 must add more than 15 pixels.
    EXPECT_GT(Bounds().bottom, plain + 15);
    graphic_->SetText("<b>tags</b> take no room");
    const TRect marked = Bounds();
    graphic_->SetText("tags take no room");
    // Bold letters may be slightly wider, hence the leeway of 6; the seven characters of the two
    // tags, if shown as text, would take more.
    EXPECT_NEAR(marked.right, Bounds().right, 6);
}

TEST_F(TextGraphicTest, DrawnInsideItsBoundsOnly) {
    Make("Hidden Objects", 500, 0, 24);
    const TRect b = Bounds();
    Frame([&] { graphic_->Draw(TPoint(100, 200), 0); });
    // Bounds are relative to the drawing position, so they are moved by (100, 200) before the
    // pixels are counted.
    EXPECT_GT(LitPixels(TRect(100 + b.left, 200, 100 + b.right, 200 + b.bottom)), 50);
    EXPECT_EQ(LitPixels(TRect(0, 150, 800, 199)), 0);
    EXPECT_EQ(LitPixels(TRect(100 + b.right + 1, 200, 800, 260)), 0);

    // Black text on the black frame must leave nothing lit, which shows that a colour set after
    // creation is used by the next draw.
    graphic_->SetColor(TColor(0, 0, 0, 1));
    Frame([&] { graphic_->Draw(TPoint(100, 200), 0); });
    EXPECT_EQ(LitPixels(TRect(100, 200, 400, 240)), 0);
}

TEST_F(TextGraphicTest, RectangleClipsAndScrollMovesLinesUp) {
    Make("first\nsecond\nthird\nfourth", 300);
    // The four lines are of one size, so a quarter of the height is one line.
    const int lineHeight = Bounds().bottom / 4;
    // Only the first line fits the rectangle.
    Frame([&] { graphic_->Draw(TRect(50, 50, 350, 50 + lineHeight)); });
    EXPECT_GT(LitPixels(TRect(50, 50, 350, 50 + lineHeight)), 20);
    // The second to fourth lines would fall here if the rectangle didn't clip them.
    EXPECT_EQ(LitPixels(TRect(0, 50 + lineHeight, 800, 300)), 0);
    // Scrolled by two lines, the third line shows at the top; without clipping
    // the first two lie above the box.
    graphic_->SetVerticalScroll(2);
    Frame([&] { graphic_->Draw(TPoint(50, 300), 0); });
    // Line n, counted from 0, now starts at 300 + (n - 2) * lineHeight: the first two lie above y
    // 300 and the last two below it.
    EXPECT_GT(LitPixels(TRect(50, 300 - 2 * lineHeight, 350, 300)), 20);
    EXPECT_GT(LitPixels(TRect(50, 300, 350, 300 + 2 * lineHeight)), 20);
    EXPECT_EQ(LitPixels(TRect(50, 300 + 2 * lineHeight + 2, 350, 500)), 0);
}

TEST_F(TextGraphicTest, LinePitchSpacesLinesEvenlyAndSetsTheBounds) {
    Make("small\n<font size='40'>BIG</font>\nsmall", 300, TTextGraphic::kMarkup);
    graphic_->SetLinePitch(30);
    // Three lines of 30 make 90, even though the middle line's size of 40 is larger than the
    // pitch.
    EXPECT_EQ(Bounds().bottom, 90);
    // The third line starts 60 pixels down, whatever the second one's size.
    Frame([&] { graphic_->Draw(TRect(50, 100, 350, 400)); });
    EXPECT_GT(LitPixels(TRect(50, 160, 350, 190)), 20);
    // The third line's band ends at y 190; two more rows are left for letters that reach a little
    // lower.
    EXPECT_EQ(LitPixels(TRect(50, 192, 350, 400)), 0);
}

TEST_F(TextGraphicTest, RectangleWithoutSizeOnlyPlacesTheText) {
    Make("Lantern", 240, 0, 16);
    // Taken as a box, a rectangle of no size would clip away the whole text; here only its corner
    // at (140, 560) counts.
    Frame([&] { graphic_->Draw(TRect(TPoint(140, 560), TPoint(0, 0))); });
    EXPECT_GT(LitPixels(TRect(140, 560, 240, 590)), 20);
}

TEST_F(TextGraphicTest, Utf8TextIsDrawn) {
    // The accented letters take two bytes each in UTF-8. The checks ask for some width and enough
    // lit pixels, not for particular letters.
    Make("Ünïcödé çà", 400, 0, 24);
    EXPECT_GT(Bounds().right, 60);
    Frame([&] { graphic_->Draw(TPoint(10, 10), 0); });
    EXPECT_GT(LitPixels(TRect(10, 10, 200, 40)), 50);
}

// Lines filled word by word must not be drawn wider than the box they were
// wrapped to: the log of what was drawn holds each line's covered width.
TEST_F(TextGraphicTest, WrappedLinesAreDrawnWithinTheirBox) {
    const char* text = "Search the picture for the objects named in the list at the bottom of the screen, "
                       "and click each one you find. Its name is struck from the list.";
    for (int width : {515, 300, 171}) {
        Make(text, width, 0, 21);
        Frame([&] { graphic_->Draw(TRect(10, 10, 10 + width, 400)); });
        // The log is read after Present, when the frame is complete. An empty one would let the
        // loop below pass without checking a line.
        ASSERT_FALSE(TextFitLog::LastFrame().empty());
        for (const TextFit& line : TextFitLog::LastFrame()) {
            // The rectangle is as wide as the wrapping width, so both give the same box.
            EXPECT_EQ(line.box, width);
            EXPECT_LE(line.width, width) << '"' << line.text << "\" in a box of " << width;
        }
        TTextGraphic::Destroy(graphic_);
        // Make replaces the pointer on the next round, and after the last one TearDown must not
        // find a destroyed graphic.
        graphic_ = nullptr;
    }
}

// An <img> is drawn in the line at the text's height, as wide as its
// proportions make it, and pushes the words after it along; a missing one
// leaves the text as it would be without it.
TEST_F(TextGraphicTest, InlinePictureSitsInTheLineAtTheTextsHeight) {
    // Twice as wide as high, so a wrong proportion shows in the line's width.
    render_test::WritePicture(data_ / "Pad" / "wide.png", 64, 32, [](int, int) { return render_test::Rgba{255, 255, 255, 255}; });
    Make("press now", 500, TTextGraphic::kMarkup, 20);
    const TRect plain = Bounds();
    graphic_->SetText("press <img src='Pad/wide'/> now");
    const TRect pictured = Bounds();
    EXPECT_EQ(pictured.bottom, plain.bottom) << "the picture takes no more height than the text";
    // Both texts share the words, so the difference is the picture plus the second space around
    // it. Letters 18 to 26 pixels high give a picture 36 to 52 wide, and 8 more allow for the
    // space.
    const int pictureWidth = pictured.right - plain.right;
    EXPECT_GE(pictureWidth, 2 * 18);
    EXPECT_LE(pictureWidth, 2 * 26 + 8) << "twice as wide as the font's letters are high, and a space";

    // Black hides the words but must not tint the picture, so the lit pixels counted next are the
    // picture's: at least 36 x 18 = 648 of them.
    graphic_->SetColor(TColor(0, 0, 0, 1));
    Frame([&] { graphic_->Draw(TPoint(100, 200), 0); });
    EXPECT_GT(LitPixels(TRect(100, 200, 100 + pictured.right, 200 + pictured.bottom)), 18 * 2 * 18)
        << "only the white picture shows in black text";
    EXPECT_EQ(LitPixels(TRect(0, 200 + pictured.bottom, 800, 260)), 0);

    graphic_->SetText("press <img src='Pad/none'/> now");
    // The spaces on both sides of the tag may remain, hence the leeway of 8.
    EXPECT_NEAR(Bounds().right, plain.right, 8) << "a missing picture is left out";
}
