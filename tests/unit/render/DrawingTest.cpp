// Pictures and shapes drawn on the headless display land where they should,
// in the right colours (within a tolerance).
#include "RenderTestSupport.h"

#include "framework/render/Renderer.h"
#include "framework/render/Sprite.h"
#include "framework/render/Texture.h"
#include "framework/render/Vertex.h"

using render_test::HeadlessTest;
using render_test::Near;
using render_test::Rgba;

namespace {
// Pixel reads the last presented frame, so what a test draws has to be presented before it can be
// checked.
class DrawingTest : public HeadlessTest {
protected:
    // Runs the drawing calls as one complete frame. The clear areas of a frame come out as opaque
    // black, which the tests use as their background.
    void Frame(const std::function<void()>& draw) {
        TDisplay::GetInstance()->BeginFrame();
        draw();
        TDisplay::GetInstance()->Present();
    }
};
}  // namespace

TEST_F(DrawingTest, PictureDrawnCentredWithOpacityAndScale) {
    // Left half red, right half blue, 40 x 20.
    render_test::WritePicture(data_ / "halves.png", 40, 20, [](int x, int) {
        return x < 20 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255};
    });
    TTextureRef picture = TTexture::Get("halves");
    ASSERT_EQ(picture->GetWidth(), 40);
    // The position is the picture's centre: 40 x 20 at (100, 100) covers x 80 to 120 and y 90 to
    // 110, with the colours meeting at x 100. The last two points checked lie just outside, to the
    // right and above.
    Frame([&] { picture->DrawSprite(100, 100); });
    EXPECT_TRUE(Near(Pixel(85, 100), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(115, 100), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(Pixel(125, 100), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(100, 85), {0, 0, 0, 255}));

    // The third argument is the opacity and the fourth the scale. Half opacity over black turns
    // 255 into about 128.
    Frame([&] { picture->DrawSprite(400, 300, 0.5f, 2.0f); });
    // 80 wide now: x 360 to 440.
    EXPECT_TRUE(Near(Pixel(365, 300), {128, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(435, 300), {0, 0, 128, 255}));
    EXPECT_TRUE(Near(Pixel(355, 300), {0, 0, 0, 255}));
}

TEST_F(DrawingTest, RotatedPictureTurnsClockwise) {
    render_test::WritePicture(data_ / "bar.png", 60, 10, [](int x, int) {
        return x >= 30 ? Rgba{0, 255, 0, 255} : Rgba{255, 255, 255, 255};
    });
    TTextureRef bar = TTexture::Get("bar");
    // The last argument is the angle in radians. A quarter turn about the centre makes the 60 x 10
    // bar 10 wide and 60 high, covering y 170 to 230.
    Frame([&] { bar->DrawSprite(200, 200, 1, 1, 3.14159265f / 2); });
    // The right (green) half now points down.
    EXPECT_TRUE(Near(Pixel(200, 220), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(200, 180), {255, 255, 255, 255}));
    // This point lay inside the bar before the turn, so it must now be background.
    EXPECT_TRUE(Near(Pixel(220, 200), {0, 0, 0, 255}));
}

TEST_F(DrawingTest, AdditiveBlendAddsColours) {
    render_test::WritePicture(data_ / "grey.png", 20, 20, [](int, int) { return Rgba{100, 100, 100, 255}; });
    TTextureRef grey = TTexture::Get("grey");
    Frame([&] {
        grey->DrawSprite(50, 50);
        // The second copy adds to the first, 100 + 100 = 200, where normal blending of an opaque
        // picture would leave 100.
        TRenderer::GetInstance()->SetBlendMode(TRenderer::kBlendAdditive);
        grey->DrawSprite(50, 50);
        // The blend mode stays set on the shared renderer until it is changed, so it is put back
        // before the next sprite.
        TRenderer::GetInstance()->SetBlendMode(TRenderer::kBlendNormal);
        grey->DrawSprite(150, 50, 0.5f);
    });
    EXPECT_TRUE(Near(Pixel(50, 50), {200, 200, 200, 255}));
    EXPECT_TRUE(Near(Pixel(150, 50), {50, 50, 50, 255}));
}

TEST_F(DrawingTest, FillRectCoversExactlyItsRectangle) {
    Frame([&] {
        TRenderer::GetInstance()->FillRect(TRect(10, 20, 30, 40), TColor(1, 1, 0, 1));
        TRenderer::GetInstance()->FillRect(TRect(100, 100, 120, 120), TColor(1, 1, 1, 0.5f));
    });
    // The right and bottom edges are exclusive: the rectangle fills x 10 to 29 and y 20 to 39, so
    // (30, 39) and (29, 40) stay black.
    EXPECT_TRUE(Near(Pixel(10, 20), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(29, 39), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(30, 39), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(29, 40), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(110, 110), {128, 128, 128, 255}));
}

TEST_F(DrawingTest, EmptyTextureDrawsNothing) {
    TTextureRef missing = TTexture::Get("not/there");
    TSpriteRef sprite = TSprite::Create(0, missing);
    Frame([&] {
        // A blue background makes anything drawn by mistake visible. The missing picture is then
        // tried in three ways: directly, through a sprite and as the texture of a full-screen
        // white quad.
        TRenderer::GetInstance()->FillRect(TRect(0, 0, 800, 600), TColor(0, 0, 1, 1));
        missing->DrawSprite(400, 300);
        sprite->Draw(MakeDrawSpec(TVec2(400, 300)));
        // An empty picture set as the texture suppresses the quad. That differs from a null
        // TTextureRef, with which shapes are drawn in their plain vertex colours.
        TRenderer::GetInstance()->SetTexture(missing);
        TTransformedLitVert quad[4];
        const TVec2 corners[4] = {{0, 0}, {800, 0}, {800, 600}, {0, 600}};
        const TVec2 uv[2] = {{0, 0}, {1, 1}};
        CreateVertsFromRect(TVec2(0, 0), quad, corners, uv, TMat3(), 1, TColor(1, 1, 1, 1));
        TRenderer::GetInstance()->DrawVertices(TRenderer::kDrawTriangleFan, TVertexSet(quad, 4));
    });
    EXPECT_TRUE(Near(Pixel(400, 300), {0, 0, 255, 255}));
}

TEST_F(DrawingTest, RepeatModeCoversBeyondTheFirstTile) {
    // 64 x 64: the surface is the picture; left half white, right half red.
    render_test::WritePicture(data_ / "tile.png", 64, 64, [](int x, int) {
        return x < 32 ? Rgba{255, 255, 255, 255} : Rgba{255, 0, 0, 255};
    });
    TTextureRef tile = TTexture::Get("tile");
    // u from 0.5 to 2.5 across 400 pixels: red, white, red, white.
    Frame([&] {
        TTransformedLitVert quad[4];
        const TVec2 corners[4] = {{0, 0}, {400, 0}, {400, 100}, {0, 100}};
        // The two entries are the texture coordinates of opposite corners. A span of 2 over 400
        // pixels gives 200 pixels per tile, or 100 for each half.
        const TVec2 uv[2] = {{0.5f, 0}, {2.5f, 1}};
        CreateVertsFromRect(TVec2(0, 0), quad, corners, uv, TMat3(), 1, TColor(1, 1, 1, 1));
        TRenderer::GetInstance()->SetTexture(tile);
        TRenderer::GetInstance()->SetTextureMapMode(TRenderer::kMapRepeat, TRenderer::kMapRepeat);
        TRenderer::GetInstance()->DrawVertices(TRenderer::kDrawTriangleFan, TVertexSet(quad, 4));
        // The map mode also stays set on the renderer, so clamping is restored for later drawing.
        TRenderer::GetInstance()->SetTextureMapMode(TRenderer::kMapClamp, TRenderer::kMapClamp);
    });
    // Each x is the middle of a 100-pixel stripe. At 50, u is 0.5 + 50 / 200 = 0.75, the red half;
    // at 150 it is 1.25, which wraps to 0.25, the white half.
    const int xs[] = {50, 150, 250, 350};
    const Rgba expected[] = {{255, 0, 0, 255}, {255, 255, 255, 255}, {255, 0, 0, 255}, {255, 255, 255, 255}};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(Pixel(xs[i], 50), expected[i])) << "x " << xs[i];
}

TEST_F(DrawingTest, TextureCoordinatesSpanThePowerOfTwoSurface) {
    // An 800 x 600 picture sits in a 1024 x 1024 surface: coordinates up to
    // 800 / 1024 and 600 / 1024 cover it exactly, as the story wipe draws it.
    render_test::WritePicture(data_ / "page.png", 800, 600, [](int x, int y) {
        // The narrow bands on the right and bottom reveal a wrong scale: with coordinates up to 1
        // the picture would shrink to 800 x 800 / 1024 = 625 pixels wide and its green band would
        // miss x 795.
        if (x >= 790) return Rgba{0, 255, 0, 255};
        if (y >= 590) return Rgba{0, 0, 255, 255};
        return Rgba{255, 0, 0, 255};
    });
    TTextureRef page = TTexture::Get("page");
    Frame([&] {
        TTransformedLitVert quad[4];
        const TVec2 corners[4] = {{0, 0}, {800, 0}, {800, 600}, {0, 600}};
        const TVec2 uv[2] = {{0, 0}, {800.0f / 1024, 600.0f / 1024}};
        CreateVertsFromRect(TVec2(0, 0), quad, corners, uv, TMat3(), 1, TColor(1, 1, 1, 1));
        TRenderer::GetInstance()->SetTexture(page);
        TRenderer::GetInstance()->DrawVertices(TRenderer::kDrawTriangleFan, TVertexSet(quad, 4));
    });
    EXPECT_TRUE(Near(Pixel(400, 300), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(795, 300), {0, 255, 0, 255}));
    // Together with the check at 795, this places the start of the green band, x 790, to within a
    // few pixels.
    EXPECT_TRUE(Near(Pixel(785, 300), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(400, 595), {0, 0, 255, 255}));
}

TEST_F(DrawingTest, PerVertexAlphaFadesAcrossAStrip) {
    render_test::WritePicture(data_ / "white.png", 16, 16, [](int, int) { return Rgba{255, 255, 255, 255}; });
    TTextureRef white = TTexture::Get("white");
    Frame([&] {
        TTransformedLitVert quad[4];
        const TVec2 corners[4] = {{0, 0}, {200, 0}, {200, 50}, {0, 50}};
        const TVec2 uv[2] = {{0, 0}, {1, 1}};
        // The first argument shifts the corners, so the strip covers x 100 to 300 and y 100 to
        // 150.
        CreateVertsFromRect(TVec2(100, 100), quad, corners, uv, TMat3(), 1, TColor(1, 1, 1, 1));
        // Vertices follow the order of the corners, so 0 and 3 are the left edge. Only their alpha
        // is cleared, and it rises evenly to 1 on the right.
        quad[0].color.a = quad[3].color.a = 0;
        TRenderer::GetInstance()->SetTexture(white);
        TRenderer::GetInstance()->DrawVertices(TRenderer::kDrawTriangleFan, TVertexSet(quad, 4));
    });
    // Two pixels into a 200-pixel strip gives 255 x 2 / 200, about 3; the middle gives 128 and x
    // 298 gives 252. The wider tolerance of 10 allows for differences in interpolation.
    EXPECT_TRUE(Near(Pixel(102, 125), {3, 3, 3, 255}, 10));
    EXPECT_TRUE(Near(Pixel(200, 125), {128, 128, 128, 255}, 10));
    EXPECT_TRUE(Near(Pixel(298, 125), {252, 252, 252, 255}, 10));
}

TEST_F(DrawingTest, ListOfTrianglesWithoutTextureIsColoured) {
    Frame([&] {
        TTransformedLitVert tri[3];
        tri[0].pos = {100, 100};
        tri[1].pos = {300, 100};
        tri[2].pos = {100, 300};
        for (auto& v : tri) v.color = TColor(1, 0.5f, 0, 1);
        // A null reference removes the texture left by earlier drawing, so that only the vertex
        // colours count.
        TRenderer::GetInstance()->SetTexture(TTextureRef());
        TRenderer::GetInstance()->DrawVertices(TRenderer::kDrawTriangleList, TVertexSet(tri, 3));
    });
    // The long side runs along x + y = 400. The point (150, 150) adds up to 300 and is inside;
    // (250, 250) adds up to 500 and is outside.
    EXPECT_TRUE(Near(Pixel(150, 150), {255, 128, 0, 255}));
    EXPECT_TRUE(Near(Pixel(250, 250), {0, 0, 0, 255}));
}

TEST_F(DrawingTest, ScreenshotIsTheLastPresentedFrame) {
    Frame([&] { TRenderer::GetInstance()->FillRect(TRect(0, 0, 800, 600), TColor(0, 1, 0, 1)); });
    // A frame being drawn does not change what was presented.
    TDisplay::GetInstance()->BeginFrame();
    // This red is drawn but not yet presented, so Pixel must still see the green of the frame
    // before.
    TRenderer::GetInstance()->FillRect(TRect(0, 0, 800, 600), TColor(1, 0, 0, 1));
    EXPECT_TRUE(Near(Pixel(5, 5), {0, 255, 0, 255}));
    const auto path = data_ / "shot.png";
    // The screenshot is taken while the red frame is still open, and must not disturb it: the
    // Present that follows still shows the red.
    ASSERT_TRUE(TDisplay::GetInstance()->SaveScreenshot(path.string()));
    TDisplay::GetInstance()->Present();
    EXPECT_TRUE(Near(Pixel(5, 5), {255, 0, 0, 255}));
    // The file was written to the data folder, so it loads by name without its extension, like any
    // other picture.
    TTextureRef shot = TTexture::Get("shot");
    EXPECT_EQ(shot->GetWidth(), 800);
    EXPECT_EQ(shot->GetHeight(), 600);
}
