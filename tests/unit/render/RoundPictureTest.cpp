// Which pictures may be drawn upright instead of turned: only those that look
// the same at any turn about their centre.
#include "RenderTestSupport.h"

#include "framework/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using render_test::HeadlessTest;

namespace {
class RoundPictureTest : public HeadlessTest {};

struct Case {
    const char* what;
    int w, h;
    // Opacity 0-1 at offset (dx, dy) from the centre, in units of half the side.
    std::function<float(float, float)> opacity;
    bool round;
};

TTextureRef paint(const Case& c) {
    std::vector<unsigned char> rgba(static_cast<size_t>(c.w) * c.h * 4);
    for (int y = 0; y < c.h; ++y) {
        for (int x = 0; x < c.w; ++x) {
            const float dx = (x + 0.5f) / c.w * 2 - 1, dy = (y + 0.5f) / c.h * 2 - 1;
            unsigned char* p = &rgba[(static_cast<size_t>(y) * c.w + x) * 4];
            p[0] = 255;
            p[1] = 220;
            p[2] = 150;
            p[3] = static_cast<unsigned char>(std::lround(std::clamp(c.opacity(dx, dy), 0.0f, 1.0f) * 255));
        }
    }
    return TTexture::CreateFromPixels(c.what, c.w, c.h, rgba.data());
}

float distance(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }
}  // namespace

TEST_F(RoundPictureTest, OnlyPicturesTheSameAtAnyTurnAreRound) {
    const Case cases[] = {
        {"soft glow", 64, 64, [](float dx, float dy) { return std::pow(1 - std::min(1.0f, dx * dx + dy * dy), 2.0f); },
         true},
        {"small cone", 16, 16, [](float dx, float dy) { return 1 - distance(dx, dy); }, true},
        // Its hard edge lights other pixels at each turn.
        {"aliased disc", 32, 32, [](float dx, float dy) { return distance(dx, dy) < 0.8f ? 1.0f : 0.0f; }, false},
        {"four-point star", 32, 32,
         [](float dx, float dy) { return 1 - distance(dx, dy) - 4 * std::min(std::abs(dx), std::abs(dy)); }, false},
        {"square", 32, 32, [](float, float) { return 1.0f; }, false},
        {"glow off centre", 32, 32, [](float dx, float dy) { return 1 - distance(dx - 0.3f, dy); }, false},
        {"wide glow", 48, 24, [](float dx, float dy) { return 1 - distance(dx, dy); }, false},
    };
    for (const Case& c : cases) EXPECT_EQ(paint(c)->LooksRound(), c.round) << c.what;
}
