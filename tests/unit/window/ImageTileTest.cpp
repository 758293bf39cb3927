// An image with "tile" fills its rectangle with its picture repeated from
// the top-left corner, each repeat "tilescale" times the picture's size.
#include "tests/unit/window/DrawnWindowTest.h"

#include "framework/window/Image.h"
#include "framework/window/WindowStyle.h"

#include <string>

namespace {
// Draws one image on the headless display and samples single pixels of it. MakeImage builds the
// screen and the image from a style, DrawFrame presents it, and ExpectRepeatAt checks the four
// quarter colours of one repeat. Each MakeImage call pushes another modal.
class ImageTileTest : public DrawnWindowTest {
protected:
    // The 24 x 24 fixture tile (four 12-pixel quarters) in an image at
    // (100, 50), 300 x 200.
    TImage* MakeImage(TWindowStyle style) {
        TModalWindow* screen = MakeModal("screen");
        Manager().PushModal(screen);
        auto* image = AddChild<TImage>(screen, "tiles", TRect(100, 50, 400, 250));
        // The style came in by value, so the picture's name goes into this copy and the caller's
        // style is unchanged.
        style.SetString("picture", "Drawing/tile");
        image->Init(style);
        return image;
    }
    static TWindowStyle Tiled(float scale) {
        TWindowStyle style;
        style.SetBool("tile", true);
        style.SetNumber("tilescale", scale);
        return style;
    }
    // The middle of each quarter of the repeat that starts at (x, y).
    static void ExpectRepeatAt(int x, int y, int quarter, const Rgb& tint = {255, 255, 255}) {
        // The tint is a multiplier out of 255: white leaves a colour as it is, while 128 turns the
        // 190 in kCyan into 190 * 128 / 255 = 95.
        auto shade = [&](const Rgb& c) { return Rgb{c[0] * tint[0] / 255, c[1] * tint[1] / 255, c[2] * tint[2] / 255}; };
        // The middle of a quarter is sampled because colours may blend at the edges of a scaled
        // picture.
        const int a = x + quarter / 2, b = y + quarter / 2;
        EXPECT_TRUE(PixelNear(a, b, shade(kCyan)));
        EXPECT_TRUE(PixelNear(a + quarter, b, shade(kMagenta)));
        EXPECT_TRUE(PixelNear(a, b + quarter, shade(kWhite)));
        EXPECT_TRUE(PixelNear(a + quarter, b + quarter, shade(kLime)));
    }
};
}  // namespace

TEST_F(ImageTileTest, RepeatsAtItsScaleBeyondThePictureAndStopsAtItsRectangle) {
    // Doubled scales keep the sizes whole: 2, 4 and 3 mean scales 1, 2 and 1.5, with repeats of
    // 24, 48 and 36 pixels.
    for (const int scaleTimesTwo : {2, 4, 3}) {
        const float scale = scaleTimesTwo / 2.0f;
        SCOPED_TRACE("tilescale " + std::to_string(scale));
        TImage* image = MakeImage(Tiled(scale));
        DrawFrame(*image);
        const int repeat = 12 * scaleTimesTwo, quarter = repeat / 2;
        ExpectRepeatAt(100, 50, quarter);
        // Three repeats across and down: well past the picture's own size.
        ExpectRepeatAt(100 + 3 * repeat, 50 + 3 * repeat, quarter);
        // The image ends at x = 400 and y = 250, exclusive, so these two points are the first
        // pixels past its right and bottom edges.
        EXPECT_TRUE(PixelNear(400, 100, kBlack));
        EXPECT_TRUE(PixelNear(200, 250, kBlack));
        // Drops the "screen" modal of this pass, so the next scale starts with an empty stack.
        TWindowManager::DestroyInstance();
    }
}

TEST_F(ImageTileTest, WithoutTileThePictureIsDrawnOnceInTheMiddle) {
    TImage* image = MakeImage(TWindowStyle());
    DrawFrame(*image);
    // Centred means (300 - 24) / 2 = 138 across and (200 - 24) / 2 = 88 down, which added to the
    // corner (100, 50) gives (238, 138).
    ExpectRepeatAt(238, 138, 12);
    // Both points are inside the image's rectangle but outside the picture, which ends at (262,
    // 162).
    EXPECT_TRUE(PixelNear(106, 56, kBlack));
    EXPECT_TRUE(PixelNear(270, 150, kBlack));
}

TEST_F(ImageTileTest, AlphaFadesEveryRepeat) {
    TWindowStyle style = Tiled(1);
    style.SetNumber("alpha", 0.5);
    DrawFrame(*MakeImage(style));
    // Half alpha over the black frame halves each channel, hence a tint of 128.
    ExpectRepeatAt(100, 50, 12, {128, 128, 128});
    ExpectRepeatAt(100 + 5 * 24, 50 + 5 * 24, 12, {128, 128, 128});
}

TEST_F(ImageTileTest, ScaleNotAboveZeroIsReportedAndDrawsAtThePicturesSize) {
    TWindowStyle style = Tiled(0);
    style.SetSource("screen.lua:7");
    // The capture surrounds MakeImage because the message is written while the image is set up,
    // not when it is drawn.
    testing::internal::CaptureStderr();
    TImage* image = MakeImage(style);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("screen.lua:7"), std::string::npos) << messages;
    EXPECT_NE(messages.find("tilescale"), std::string::npos) << messages;
    DrawFrame(*image);
    // The second repeat across and down starts 24 pixels on, so the image is still tiled and the
    // scale of 0 acts as 1.
    ExpectRepeatAt(100 + 24, 50 + 24, 12);
}
