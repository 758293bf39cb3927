// A window draws at the picture scale asked for on the command line whatever
// its size, and at the one its size asks for when none was asked.
#include "RenderTestSupport.h"

#include <SDL.h>

using render_test::HeadlessTest;

namespace {
class WindowPictureScaleTest : public HeadlessTest {
protected:
    void TearDown() override {
        HeadlessTest::TearDown();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};
}  // namespace

TEST_F(WindowPictureScaleTest, AnAskedScaleHoldsInAWindowAndFullScreen) {
    struct Case {
        int asked;
        bool fullscreen;
        int drawn;
    } cases[] = {
        {0, false, 1},  // an 800 x 600 window shows the logical screen at 1
        {1, false, 1},
        {2, false, 2},
        {1, true, 1},
        {2, true, 2},
    };
    TDisplay* display = TDisplay::GetInstance();
    for (const Case& c : cases) {
        ASSERT_TRUE(display->Open(800, 600, false, false, c.asked)) << SDL_GetError();
        if (c.fullscreen) {
            display->SetFullscreen(true);
            display->FollowOutput();
        }
        EXPECT_EQ(display->GetPictureScale(), c.drawn) << "asked " << c.asked << (c.fullscreen ? ", full screen" : "");
        display->BeginFrame();
        display->Present();
        const auto corner = display->GetPixel(799, 599);
        EXPECT_EQ(corner[3], 255) << "a frame of the logical size is presented";
        display->Close();
    }
}
