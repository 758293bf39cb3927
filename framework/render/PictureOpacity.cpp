/*
 * Condenses a decoded surface's alpha for later hit tests: a fully opaque surface returns early
 * with an empty list, another gets one averaged byte per d by d block.
 */
#include "framework/render/PictureOpacity.h"

#include "framework/render/PictureFile.h"

PictureOpacity PictureOpacity::Of(const SDL_Surface* s, int d) {
    PictureOpacity result;
    if (!s) return result;
    result.opaque = PictureFile::IsOpaque(s);
    if (result.opaque) return result;
    const int width = s->w / d, height = s->h / d;
    result.alpha.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sum = 0;
            for (int dy = 0; dy < d; ++dy) {
                const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + (y * d + dy) * s->pitch);
                for (int dx = 0; dx < d; ++dx) sum += static_cast<int>(row[x * d + dx] >> 24);
            }
            // Adding half the divisor rounds to nearest: alphas 255, 255, 0 and 0 give (510 + 2) /
            // 4 = 128.
            result.alpha[static_cast<std::size_t>(y) * width + x] = static_cast<Uint8>((sum + d * d / 2) / (d * d));
        }
    }
    return result;
}
