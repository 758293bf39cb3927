#include "framework/fx/SoftDot.h"

#include <algorithm>
#include <cmath>
#include <vector>

TTextureRef GetSoftDot() {
    // Kept to the end of the process: releasing it during static destruction
    // could come after the renderer is gone.
    static TTextureRef& dot = *new TTextureRef;
    if (dot) return dot;
    constexpr int kSide = 64;
    std::vector<unsigned char> pixels(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float dx = (x + 0.5f) / kSide * 2 - 1, dy = (y + 0.5f) / kSide * 2 - 1;
            const float d2 = std::min(1.0f, dx * dx + dy * dy);
            // A bright core with a long soft falloff, like a small glow.
            const float falloff = (1 - d2) * (1 - d2);
            const float alpha = std::min(1.0f, falloff * (0.55f + 0.45f * falloff) * 1.15f);
            unsigned char* p = &pixels[(y * kSide + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<unsigned char>(std::lround(alpha * 255));
        }
    }
    dot = TTexture::CreateFromPixels("soft particle dot", kSide, kSide, pixels.data());
    return dot;
}
