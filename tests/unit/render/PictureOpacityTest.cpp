// A picture's opacity per logical pixel: the mean over the pixels each one
// covers at its density, and none kept for an opaque picture.
#include "framework/render/PictureOpacity.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

namespace {
SDL_Surface* surfaceOfAlphas(int w, int h, const std::vector<int>& alphas) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        // Alpha sits in the top byte over one fixed colour. The cast to Uint32 comes before the
        // shift because 255 << 24 does not fit a signed int.
        for (int x = 0; x < w; ++x) row[x] = static_cast<Uint32>(alphas[static_cast<std::size_t>(y * w + x)]) << 24 | 0x336699;
    }
    return s;
}
}  // namespace

TEST(PictureOpacityTest, LogicalPixelsTakeTheMeanOfThePixelsTheyCover) {
    struct Case {
        const char* what;
        int w, h, density;
        std::vector<int> alphas;
        bool opaque;
        // Expected means, row by row. In the 4 x 2 twin the left logical pixel covers 0, 255, 255,
        // 0: 510 / 4 = 127.5, rounded to 128; the right one covers 10, 10, 10, 11: 41 / 4 = 10.25,
        // giving 10.
        std::vector<Uint8> logical;
    } cases[] = {
        {"opaque at 1x", 2, 1, 1, {255, 255}, true, {}},
        {"opaque twin", 2, 2, 2, {255, 255, 255, 255}, true, {}},
        {"soft at 1x", 3, 1, 1, {0, 128, 255}, false, {0, 128, 255}},
        {"twin, rounded mean", 4, 2, 2, {0, 255, 10, 10, 255, 0, 10, 11}, false, {128, 10}},
        {"one clear pixel of a twin", 2, 2, 2, {255, 255, 255, 0}, false, {191}},
    };
    for (const Case& c : cases) {
        SDL_Surface* s = surfaceOfAlphas(c.w, c.h, c.alphas);
        const PictureOpacity opacity = PictureOpacity::Of(s, c.density);
        EXPECT_EQ(opacity.opaque, c.opaque) << c.what;
        EXPECT_EQ(opacity.alpha, c.logical) << c.what;
        SDL_FreeSurface(s);
    }
    // Without a surface the alpha is empty too, so an empty alpha alone does not mean opaque.
    EXPECT_FALSE(PictureOpacity::Of(nullptr, 1).opaque);
    EXPECT_TRUE(PictureOpacity::Of(nullptr, 1).alpha.empty());
}
