// A repeating picture drawn over a rectangle as one quad covers it without
// seams: no gap between the pieces the repeat is cut into, and the tiles of
// the quad's two triangles line up along its diagonal.
#include "RenderTestSupport.h"

#include "framework/render/Renderer.h"
#include "framework/render/Texture.h"
#include "framework/render/Vertex.h"

using render_test::HeadlessTest;
using render_test::Rgba;

namespace {
// 24 x 24 in four 12-pixel quarters; its surface is 32 x 32.
const Rgba kQuarters[2][2] = {{{0, 190, 200, 255}, {200, 0, 160, 255}}, {{240, 240, 240, 255}, {120, 200, 0, 255}}};

class RepeatSeamTest : public HeadlessTest {};
}  // namespace

TEST_F(RepeatSeamTest, TilesMeetWithoutGapsOrSteps) {
    render_test::WritePicture(data_ / "quarters.png", 24, 24,
                              [](int x, int y) { return kQuarters[y / 12][x / 12]; });
    TTextureRef tile = TTexture::Get("quarters");
    // Each repeat drawn 48 pixels wide: 300 x 200 pixels hold 6.25 x 4.17.
    const TRect area(440, 80, 740, 280);
    const float w = static_cast<float>(area.Width()), h = static_cast<float>(area.Height());
    const TVec2 corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const TVec2 uv[2] = {{0, 0}, {w / (2.0f * tile->GetSurfaceWidth()), h / (2.0f * tile->GetSurfaceHeight())}};
    TTransformedLitVert quad[4];
    CreateVertsFromRect(TVec2(440, 80), quad, corners, uv, TMat3(), 1, TColor(1, 1, 1, 1));
    // At picture scale 2 too, where the pieces are cut in output pixels.
    for (const int scale : {1, 2}) {
        ASSERT_TRUE(TDisplay::GetInstance()->Open(800, 600, false, true, scale));
        TDisplay::GetInstance()->BeginFrame();
        TRenderer* renderer = TRenderer::GetInstance();
        renderer->SetTexture(tile);
        renderer->SetTextureMapMode(TRenderer::kMapRepeat, TRenderer::kMapRepeat);
        renderer->DrawVertices(TRenderer::kDrawTriangleFan, TVertexSet(quad, 4));
        renderer->SetTextureMapMode(TRenderer::kMapClamp, TRenderer::kMapClamp);
        renderer->SetTexture(TTextureRef());
        TDisplay::GetInstance()->Present();

        int gaps = 0, wrong = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const Rgba p = Pixel(x, y);
                if (p.r + p.g + p.b < 60) ++gaps;
                // Scaling blurs the quarters' edges by a pixel.
                const int px = (x - area.left) % 48, py = (y - area.top) % 48;
                const int dx = std::min(px % 24, 23 - px % 24), dy = std::min(py % 24, 23 - py % 24);
                if (dx >= 2 && dy >= 2 && !render_test::Near(p, kQuarters[py / 24][px / 24], 8)) ++wrong;
            }
        }
        EXPECT_EQ(gaps, 0) << "scale " << scale;
        EXPECT_EQ(wrong, 0) << "scale " << scale;
    }
}
