// Large textured triangles on the software renderer: cut into pieces that
// keep the picture's mapping, drawn without SDL reading outside memory.
#include "RenderTestSupport.h"

#include "framework/render/Renderer.h"
#include "framework/render/SoftwareGeometry.h"
#include "framework/render/Texture.h"
#include "framework/render/Vertex.h"

#include <algorithm>
#include <cmath>
#include <vector>

using render_test::HeadlessTest;
using render_test::Rgba;

namespace {
// Opaque white leaves the picture's colours as they are, so corners differ only in position and
// texture coordinates.
SDL_Vertex corner(float x, float y, float u, float v) { return {{x, y}, {255, 255, 255, 255}, {u, v}}; }

// A quad in fan order as two triangles.
std::vector<SDL_Vertex> quad(SDL_Vertex a, SDL_Vertex b, SDL_Vertex c, SDL_Vertex d) { return {a, b, c, a, c, d}; }

// Half the cross product of two edges, made positive so that the order of the corners doesn't
// matter: (0, 0), (200, 0), (0, 200) gives 200 * 200 / 2 = 20000.
float area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                    (c.position.x - a.position.x) * (b.position.y - a.position.y)) / 2;
}

// Takes three vertices per triangle; an incomplete triple at the end is left out, and an empty
// list gives 0.
float totalArea(const std::vector<SDL_Vertex>& triangles) {
    float sum = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) sum += area(triangles[i], triangles[i + 1], triangles[i + 2]);
    return sum;
}
}  // namespace

TEST(SoftwareGeometryCut, LargeTrianglesAreCutAndUprightRectanglesKeptWhole) {
    struct Case {
        const char* what;
        std::vector<SDL_Vertex> triangles;
        float scale;
        // True when Cut must return as many vertices as it was given. The side limit is then not
        // checked, since such a list may span the screen.
        bool whole;
    };
    // The turned picture reaches 110 units, 220 pixels at scale 2, and stays whole; the single
    // triangle reaches 200 units, 400 pixels, and is cut. Upright corners alone don't keep a
    // rectangle whole: with u running down instead of across, the same 800 x 600 shape is cut.
    const Case cases[] = {
        {"an upright picture over the screen", quad(corner(0, 0, 0, 0), corner(800, 0, 1, 0), corner(800, 600, 1, 1),
                                                    corner(0, 600, 0, 1)), 2, true},
        {"a small turned picture", quad(corner(10, 0, 0, 0), corner(110, 10, 1, 0), corner(100, 110, 1, 1),
                                        corner(0, 100, 0, 1)), 2, true},
        {"a sheared picture over the screen", quad(corner(20, 0, 0, 0), corner(800, 0, 1, 0), corner(780, 600, 1, 1),
                                                   corner(0, 600, 0, 1)), 1, false},
        {"an upright picture with its texture turned", quad(corner(0, 0, 0, 0), corner(800, 0, 0, 1),
                                                            corner(800, 600, 1, 1), corner(0, 600, 1, 0)), 1, false},
        {"one large triangle at scale 2", {corner(0, 0, 0, 0), corner(200, 0, 1, 0), corner(0, 200, 0, 1)}, 2, false},
    };
    for (const Case& c : cases) {
        const std::vector<SDL_Vertex> cut = SoftwareGeometry::Cut(c.triangles, c.scale);
        EXPECT_EQ(cut.size() == c.triangles.size(), c.whole) << c.what;
        // An overlap or a gap between pieces changes the sum. Half a square unit, against 480000
        // for the full screen, leaves room for float rounding.
        EXPECT_NEAR(totalArea(cut), totalArea(c.triangles), 0.5f) << c.what;
        // The limit counts output pixels, while vertices are in units before scaling, so at scale
        // 2 a piece may be half as wide as at scale 1.
        const float largest = SoftwareGeometry::kLargestSide / c.scale;
        for (std::size_t i = 0; !c.whole && i + 2 < cut.size(); i += 3) {
            // Given a braced list, std::minmax returns copies, so the bindings stay valid after
            // the list is gone.
            const auto [left, right] = std::minmax({cut[i].position.x, cut[i + 1].position.x, cut[i + 2].position.x});
            const auto [top, bottom] = std::minmax({cut[i].position.y, cut[i + 1].position.y, cut[i + 2].position.y});
            ASSERT_LE(right - left, largest) << c.what;
            ASSERT_LE(bottom - top, largest) << c.what;
        }
    }
}

// Each piece keeps the picture where the whole triangle had it.
TEST(SoftwareGeometryCut, PiecesKeepTheTrianglesMapping) {
    // No edge is level or upright, so the triangle can't pass for part of an upright rectangle,
    // and the uneven texture coordinates make a mix-up of corners or axes show.
    const SDL_Vertex a = corner(30, 10, 0, 0), b = corner(790, 60, 1, 0.2f), c = corner(100, 590, 0.1f, 1);
    const std::vector<SDL_Vertex> cut = SoftwareGeometry::Cut({a, b, c}, 2);
    // An uncut triangle would make the loop compare the three corners with themselves and prove
    // nothing.
    ASSERT_GT(cut.size(), 3u);
    // Unsigned areas work as weights only for points inside the triangle, where the three shares
    // add up to 1. At corner a they are 1, 0, 0, which gives a's own texture coordinates.
    const float whole = area(a, b, c);
    for (const SDL_Vertex& p : cut) {
        // Barycentric weights of the piece's corner in the whole triangle.
        const float wa = area(p, b, c) / whole, wb = area(a, p, c) / whole, wc = area(a, b, p) / whole;
        EXPECT_NEAR(wa * a.tex_coord.x + wb * b.tex_coord.x + wc * c.tex_coord.x, p.tex_coord.x, 1e-3f);
        EXPECT_NEAR(wa * a.tex_coord.y + wb * b.tex_coord.y + wc * c.tex_coord.y, p.tex_coord.y, 1e-3f);
    }
}

namespace {
class SoftwareGeometryTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Opens the display anew, after the base set-up, with a last argument of 2. A fatal
        // failure here keeps the test body from running.
        ASSERT_TRUE(TDisplay::GetInstance()->Open(800, 600, false, true, 2));
    }
};
}  // namespace

// Sheared pictures as large as the screen, which SDL 2.26's software renderer
// crashed drawing whole at scale 2, are drawn in their place.
TEST_F(SoftwareGeometryTest, ASheetAsLargeAsTheScreenIsDrawnSheared) {
    // The colours meet at x 512, half the width, so a sample on either side of u 0.5 shows whether
    // the mapping held.
    render_test::WritePicture(data_ / "sheet.png", 1024, 1024, [](int x, int) {
        return x < 512 ? Rgba{200, 40, 40, 255} : Rgba{40, 40, 200, 255};
    });
    TTextureRef sheet = TTexture::Get("sheet");
    // The lean grows from 20 to 125, so each frame gives the cutting a different shape.
    for (int frame = 0; frame < 8; ++frame) {
        const float lean = 20.0f + 15.0f * frame;
        TDisplay::GetInstance()->BeginFrame();
        TTransformedLitVert corners[4];
        const TVec2 at[4] = {{lean, 0}, {800, 0}, {800 - lean, 600}, {0, 600}};
        const TVec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            corners[i].pos = at[i];
            corners[i].uv = uv[i];
            corners[i].color = TColor(1, 1, 1, 1);
        }
        TRenderer::GetInstance()->SetTexture(sheet);
        TRenderer::GetInstance()->DrawVertices(TRenderer::kDrawTriangleFan, TVertexSet(corners, 4));
        // An empty reference keeps the sheet from staying the current texture after the draw.
        TRenderer::GetInstance()->SetTexture(TTextureRef());
        TDisplay::GetInstance()->Present();
        // Halfway down, the sheet runs from lean / 2 to 800 - lean / 2, so its colour seam stays
        // at x 400 whatever the lean, and x 200 and 600 lie in opposite halves.
        EXPECT_TRUE(render_test::Near(Pixel(200, 300), {200, 40, 40, 255})) << "frame " << frame;
        EXPECT_TRUE(render_test::Near(Pixel(600, 300), {40, 40, 200, 255})) << "frame " << frame;
    }
}
