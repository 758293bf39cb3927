// Drawing at picture scale 2: the @2x twins, logical sizes, and the frame's size.
#include "RenderTestSupport.h"

#include "framework/render/Renderer.h"
#include "framework/render/Texture.h"

#include <SDL_image.h>

using render_test::HeadlessTest;
using render_test::Rgba;

namespace {
// Red for the plain picture and blue for its twin, so that one pixel read back from a frame tells
// which of the two was drawn.
const Rgba kSingle = {200, 0, 0, 255};
const Rgba kTwin = {0, 0, 200, 255};

class TwinPictureTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The last argument asks for picture scale 2; 800 x 600 stays the logical size. A failure
        // here is fatal, so gtest skips the test body rather than drawing at another scale.
        ASSERT_TRUE(TDisplay::GetInstance()->Open(800, 600, false, true, 2));
    }
    // A 10 x 6 picture in kSingle; its twin (of the given size) in kTwin,
    // opaque on its left half only.
    void WritePair(const std::string& name, int twinWidth, int twinHeight) {
        render_test::WritePicture(data_ / (name + ".png"), 10, 6, [](int, int) { return kSingle; });
        // A width of 0 stands for a picture that has no twin file at all.
        if (twinWidth == 0) return;
        render_test::WritePicture(data_ / (name + "@2x.png"), twinWidth, twinHeight, [](int x, int) {
            // Here x counts the twin's own pixels: in a 20 wide twin, columns 0 to 9 are opaque
            // and 10 to 19 transparent.
            return Rgba{kTwin.r, kTwin.g, kTwin.b, x < 10 ? 255 : 0};
        });
    }
    // Draws the 10 x 6 picture centred on (105, 103), so it covers x 100 to 109 and y 100 to 105.
    // The pixel read at (101, 101) is one in from the top left corner, inside the half that is
    // opaque in the twin as well.
    Rgba DrawnAt(TTextureRef picture) {
        TDisplay::GetInstance()->BeginFrame();
        picture->DrawSprite(105, 103);
        TDisplay::GetInstance()->Present();
        return Pixel(101, 101);
    }
};
}  // namespace

TEST_F(TwinPictureTest, TheTwinIsDrawnOnlyWhenItIsExactlyTwiceTheSize) {
    struct Case {
        const char* name;
        int twinWidth, twinHeight;
        Rgba drawn;
        bool reported;
    };
    const Case cases[] = {
        {"twin", 20, 12, kTwin, false},
        {"none", 0, 0, kSingle, false},
        {"wide", 21, 12, kSingle, true},
        {"same", 10, 6, kSingle, true},
    };
    for (const Case& c : cases) {
        WritePair(c.name, c.twinWidth, c.twinHeight);
        testing::internal::CaptureStderr();
        TTextureRef picture = TTexture::Get(c.name);
        // Asks for the same picture again with its extension, while stderr is still captured: a
        // refused twin must not be reported a second time under the other spelling.
        TTexture::Get(str(c.name) + ".png");
        const std::string messages = testing::internal::GetCapturedStderr();
        // The size is the logical one in each case, whether the 20 x 12 twin or the 10 x 6 picture
        // is used.
        EXPECT_EQ(picture->GetWidth(), 10) << c.name;
        EXPECT_EQ(picture->GetHeight(), 6) << c.name;
        EXPECT_TRUE(render_test::Near(DrawnAt(picture), c.drawn)) << c.name;
        if (c.reported) {
            EXPECT_NE(messages.find(std::string(c.name) + "@2x.png"), std::string::npos) << messages;
            // The first line break must also be the last character, which allows exactly one line.
            EXPECT_EQ(messages.find('\n'), messages.size() - 1) << "one line: " << messages;
        } else {
            EXPECT_EQ(messages, "") << c.name;
        }
    }
}

TEST_F(TwinPictureTest, ATwinAnswersInLogicalUnits) {
    WritePair("half", 20, 12);
    TTextureRef picture = TTexture::Get("half");
    // 16 and 8 are the powers of two that hold 10 and 6. They are also half of 32 and 16, which
    // hold the twin's 20 x 12.
    EXPECT_EQ(picture->GetSurfaceWidth(), 16);
    EXPECT_EQ(picture->GetSurfaceHeight(), 8);
    // The twin's left 10 columns are its logical left 5.
    EXPECT_EQ(picture->GetAlphaAt(4, 5), 255);
    // Logical column 5 is the twin's column 10, the first transparent one.
    EXPECT_EQ(picture->GetAlphaAt(5, 0), 0);
    EXPECT_EQ(picture->GetAlphaAt(9, 5), 0);
    EXPECT_EQ(picture->GetAlphaAt(10, 0), 0) << "outside";
}

TEST_F(TwinPictureTest, APrefetchedTwinIsTheTwin) {
    WritePair("ahead", 20, 12);
    TTexture::Prefetch("ahead");
    TTextureRef picture = TTexture::Get("ahead");
    EXPECT_EQ(picture->GetWidth(), 10);
    // Logical column 7 falls in the twin's transparent half; the plain picture would answer 255
    // here.
    EXPECT_EQ(picture->GetAlphaAt(7, 0), 0);
    EXPECT_TRUE(render_test::Near(DrawnAt(picture), kTwin));
}

TEST_F(TwinPictureTest, HeldPicturesFollowAChangeOfScaleInPlace) {
    WritePair("held", 20, 12);
    TTextureRef picture = TTexture::Get("held");
    // Reopens the display while the reference is held. The picture is not fetched again, so the
    // same object has to change over to the 1x file and, further down, back to the twin.
    ASSERT_TRUE(TDisplay::GetInstance()->Open(800, 600, false, true, 1));
    EXPECT_EQ(picture->GetAlphaAt(7, 0), 255) << "the 1x picture";
    EXPECT_TRUE(render_test::Near(DrawnAt(picture), kSingle));
    ASSERT_TRUE(TDisplay::GetInstance()->Open(800, 600, false, true, 2));
    EXPECT_EQ(picture->GetWidth(), 10);
    EXPECT_EQ(picture->GetAlphaAt(7, 0), 0) << "the twin again";
    EXPECT_TRUE(render_test::Near(DrawnAt(picture), kTwin));
}

// Drawing keeps logical coordinates; only the saved frame is at full size.
TEST_F(TwinPictureTest, TheFrameIsTwiceTheLogicalScreen) {
    TDisplay* display = TDisplay::GetInstance();
    EXPECT_EQ(display->GetWidth(), 800);
    EXPECT_EQ(display->GetPictureScale(), 2);
    display->BeginFrame();
    TRenderer::GetInstance()->FillRect(TRect(10, 20, 30, 25), TColor(0, 1, 0, 1));
    display->Present();
    EXPECT_TRUE(render_test::Near(Pixel(10, 20), {0, 255, 0, 255}));
    // The rectangle is given by its edges, with right and bottom left out: (29, 24) is the last
    // pixel filled and (30, 24) is already background.
    EXPECT_TRUE(render_test::Near(Pixel(29, 24), {0, 255, 0, 255}));
    EXPECT_TRUE(render_test::Near(Pixel(30, 24), {0, 0, 0, 255}));
    const std::filesystem::path shot = data_ / "frame.png";
    ASSERT_TRUE(display->SaveScreenshot(shot.string()));
    SDL_Surface* saved = IMG_Load(shot.string().c_str());
    ASSERT_NE(saved, nullptr);
    // 800 x 600 logical pixels at scale 2 are saved as 1600 x 1200.
    EXPECT_EQ(saved->w, 1600);
    EXPECT_EQ(saved->h, 1200);
    SDL_FreeSurface(saved);
}
