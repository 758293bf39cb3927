#include "framework/render/RoundPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {
// Rings half a pixel wide; a pixel may differ from its ring's profile by a
// few levels, as sampling a round picture on a square grid does.
constexpr float kRingsPerPixel = 2;
constexpr float kTolerance = 12;

using Channels = std::array<float, 4>;  // opacity, then colour weighted by opacity

Channels channels(Uint32 pixel) {
    const float a = static_cast<float>(pixel >> 24);
    return {a, static_cast<float>((pixel >> 16) & 0xff) * a / 255, static_cast<float>((pixel >> 8) & 0xff) * a / 255,
            static_cast<float>(pixel & 0xff) * a / 255};
}
}  // namespace

bool RoundPicture::LooksRound(const SDL_Surface* surface) {
    if (!surface || surface->w != surface->h || surface->w < 2) return false;
    const int side = surface->w;
    const float centre = (static_cast<float>(side) - 1) / 2;
    auto ringAt = [&](int x, int y) {
        return std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) * kRingsPerPixel;
    };
    auto pixelAt = [&](int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch)[x];
    };
    const std::size_t rings = static_cast<std::size_t>(ringAt(0, 0)) + 2;
    std::vector<Channels> sums(rings, Channels{});
    std::vector<float> counts(rings, 0);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const std::size_t ring = static_cast<std::size_t>(std::lround(ringAt(x, y)));
            const Channels c = channels(pixelAt(x, y));
            for (int k = 0; k < 4; ++k) sums[ring][k] += c[k];
            counts[ring] += 1;
        }
    }
    // The profile along the radius: each ring's mean, rings without pixels
    // taking their inner neighbour's.
    for (std::size_t ring = 0; ring < rings; ++ring) {
        if (counts[ring] > 0) {
            for (float& sum : sums[ring]) sum /= counts[ring];
        } else if (ring > 0) {
            sums[ring] = sums[ring - 1];
        }
    }
    // Turned, what lies beyond the inscribed circle would leave the square
    // and uncover its corners: it must be clear.
    const float inscribed = static_cast<float>(side) / 2 * kRingsPerPixel;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float at = ringAt(x, y);
            if (at > inscribed && static_cast<float>(pixelAt(x, y) >> 24) > kTolerance) return false;
            const std::size_t inner = std::min(static_cast<std::size_t>(at), rings - 2);
            const float t = at - static_cast<float>(inner);
            const Channels c = channels(pixelAt(x, y));
            for (int k = 0; k < 4; ++k) {
                const float expected = sums[inner][k] + (sums[inner + 1][k] - sums[inner][k]) * t;
                if (std::abs(c[k] - expected) > kTolerance) return false;
            }
        }
    }
    return true;
}
