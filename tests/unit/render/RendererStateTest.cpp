// Contracts of the renderer's and display's switches that the game loop and
// the test driver rely on.
#include "RenderTestSupport.h"

#include "framework/render/Renderer.h"
#include "framework/render/Texture.h"

using render_test::HeadlessTest;

namespace {
class RendererStateTest : public HeadlessTest {};
}  // namespace

TEST_F(RendererStateTest, HudToggleReportsTrueWhenItIsOff) {
    TRenderer* renderer = TRenderer::GetInstance();
    ASSERT_FALSE(renderer->IsHUDShown());
    EXPECT_FALSE(renderer->ToggleHUD());
    EXPECT_TRUE(renderer->IsHUDShown());
    EXPECT_TRUE(renderer->ToggleHUD());
    EXPECT_FALSE(renderer->IsHUDShown());
}

TEST_F(RendererStateTest, OnlyTheOutermostBegin2dBegins) {
    TRenderer* renderer = TRenderer::GetInstance();
    EXPECT_TRUE(renderer->Begin2d());
    EXPECT_FALSE(renderer->Begin2d());
    renderer->End2d();
    EXPECT_FALSE(renderer->Begin2d());
    renderer->End2d();
    renderer->End2d();
    EXPECT_TRUE(renderer->Begin2d());
    renderer->End2d();
    renderer->End2d();  // one too many is ignored
    EXPECT_TRUE(renderer->Begin2d());
    renderer->End2d();
}

TEST_F(RendererStateTest, EachFrameStartsOutsideTwoDDrawing) {
    // A window that ends 2D drawing only when its own Begin2d began it.
    TRenderer* renderer = TRenderer::GetInstance();
    for (int frame = 0; frame < 3; ++frame) {
        TDisplay::GetInstance()->BeginFrame();
        EXPECT_TRUE(renderer->Begin2d()) << "frame " << frame;
        const bool began = renderer->Begin2d();
        EXPECT_FALSE(began);
        if (began) renderer->End2d();
        TDisplay::GetInstance()->Present();
    }
}

TEST_F(RendererStateTest, HeadlessDisplayKeepsItsModeAndIgnoresTheCursor) {
    TDisplay* display = TDisplay::GetInstance();
    EXPECT_TRUE(display->IsHeadless());
    EXPECT_EQ(display->GetWidth(), 800);
    EXPECT_EQ(display->GetHeight(), 600);
    EXPECT_TRUE(display->SetFullscreen(true));
    EXPECT_TRUE(display->IsFullscreen());
    EXPECT_TRUE(display->SetFullscreen(false));
    EXPECT_FALSE(display->IsFullscreen());
    display->SetTitle("Umbravale");
    display->SetCursor(TTexture::Get("no-cursor"), TPoint(1, 1), true);
    display->SetVSync(true);
    // Before any frame was presented there is nothing to read or save.
    EXPECT_EQ(display->GetPixel(10, 10), (std::array<uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_FALSE(display->SaveScreenshot((data_ / "none.png").string()));
    display->BeginFrame();
    display->Present();
    EXPECT_EQ(display->GetPixel(10, 10), (std::array<uint8_t, 4>{0, 0, 0, 255}));
    EXPECT_EQ(display->GetPixel(800, 10), (std::array<uint8_t, 4>{0, 0, 0, 0}));
}
