/*
 * Builds the data of a benchmark scene in a temporary folder and returns its description: four
 * layers, forty objects, a particle picture with its effect script, and twelve texts. Pictures are
 * painted from formulas and a fixed noise function, with no random source, so each run paints the
 * same pixels. A picture that cannot be written ends the program, so a returned scene has them
 * all. The folder stays until RemoveBenchScene is called.
 */
#include "BenchScene.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace {
struct Rgba {
    int r, g, b, a;
};

// Limits instead of wrapping, so painters may overshoot: 300 becomes 255 and -5 becomes 0.
Uint8 clampByte(float v) { return static_cast<Uint8>(v < 0 ? 0 : v > 255 ? 255 : v); }

void writePicture(const std::filesystem::path& path, int w, int h, const std::function<Rgba(int, int)>& paint) {
    // RGBA32 means the bytes lie as R, G, B, A in memory on any byte order, which the x * 4
    // offsets below rely on.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        // Steps by pitch, as SDL may pad a row beyond w * 4 bytes.
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; ++x) {
            const Rgba c = paint(x, y);
            row[x * 4] = clampByte(static_cast<float>(c.r));
            row[x * 4 + 1] = clampByte(static_cast<float>(c.g));
            row[x * 4 + 2] = clampByte(static_cast<float>(c.b));
            row[x * 4 + 3] = clampByte(static_cast<float>(c.a));
        }
    }
    // JPEG keeps no alpha, so only an opaque picture may use that extension.
    const int result = path.extension() == ".jpg" ? IMG_SaveJPG(surface, path.string().c_str(), 90)
                                                  : IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        std::fprintf(stderr, "bench: cannot write %s: %s\n", path.string().c_str(), SDL_GetError());
        std::exit(1);
    }
}

// Cheap deterministic texture noise.
float noise(int x, int y) {
    // Unsigned overflow wraps by definition, so the hash is the same everywhere; its low byte is
    // then scaled to 0 to 1.
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>(h & 0xff) / 255.0f;
}
}  // namespace

// Depends only on its arguments, so frames can be asked for in any order. The radii run from 40 to
// 187 across and 30 to 147 down; particle 0 at frame 0 is at (470, 300).
void BenchScene::ParticleAt(int i, int frame, float& x, float& y) const {
    const float t = static_cast<float>(frame) * 0.05f + static_cast<float>(i) * 0.7f;
    x = 430.0f + std::cos(t) * (40.0f + static_cast<float>(i % 50) * 3.0f);
    y = 300.0f + std::sin(t * 1.3f) * (30.0f + static_cast<float>(i % 40) * 3.0f);
}

BenchScene MakeBenchScene() {
    BenchScene scene;
    // The process id keeps benches running side by side apart; the removal below clears what an
    // earlier process with the same id left.
    scene.folder = std::filesystem::temp_directory_path() / ("umbravale-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(scene.folder);
    std::filesystem::create_directories(scene.folder);

    // An opaque painted back, a wall layer with a window cut out, a floor
    // layer on the lower part and a front frame.
    writePicture(scene.folder / "back.jpg", 800, 600, [](int x, int y) {
        const float n = noise(x, y) * 30;
        return Rgba{static_cast<int>(90 + x * 0.1f + n), static_cast<int>(60 + y * 0.1f + n), 40 + static_cast<int>(n), 255};
    });
    writePicture(scene.folder / "wall.png", 800, 600, [](int x, int y) {
        const bool window = x > 250 && x < 550 && y > 80 && y < 330;
        const float n = noise(x / 2, y / 2) * 40;
        return Rgba{static_cast<int>(120 + n), static_cast<int>(100 + n), 80, window ? 0 : 255};
    });
    writePicture(scene.folder / "floor.png", 800, 600, [](int x, int y) {
        if (y < 380) return Rgba{0, 0, 0, 0};
        const float n = noise(x, y / 4) * 50;
        // The upper edge fades in: alpha is 0 at y 380, 228 at y 399 and 255 from y 400 on.
        return Rgba{static_cast<int>(110 + n), static_cast<int>(70 + n), 30, y < 400 ? (y - 380) * 12 : 255};
    });
    writePicture(scene.folder / "frame.png", 800, 600, [](int x, int y) {
        const float dx = (x - 400) / 400.0f, dy = (y - 300) / 300.0f;
        const float edge = std::sqrt(dx * dx + dy * dy);
        // Solid below y 510, clear near the middle. At the corner (0, 0) edge is about 1.41,
        // giving some 368, which clampByte cuts to 255.
        const int alpha = y > 510 ? 255 : static_cast<int>(edge > 0.8f ? (edge - 0.8f) * 600 : 0);
        return Rgba{40, 28, 18, alpha};
    });
    scene.layers = {"back.jpg", "wall.png", "floor.png", "frame.png"};

    for (int i = 0; i < 40; ++i) {
        const std::string name = "object" + std::to_string(i);
        // Sides vary from 90 to 114 pixels, so the objects do not all share one size.
        const int w = 90 + (i * 7) % 25, h = 90 + (i * 11) % 25;
        const int hue = i * 37;
        writePicture(scene.folder / (name + ".png"), w, h, [=](int x, int y) {
            const float dx = (x - w / 2.0f) / (w / 2.0f), dy = (y - h / 2.0f) / (h / 2.0f);
            const float d = std::sqrt(dx * dx + dy * dy);
            // The outer tenth of the ellipse fades from 255 at d = 0.9 to 0 at d = 1.
            const int alpha = d > 1 ? 0 : d > 0.9f ? static_cast<int>((1 - d) * 2550) : 255;
            return Rgba{(hue * 3) % 256, (hue * 5 + y) % 256, (hue * 7 + x) % 256, alpha};
        });
        // Ten to a row: object 23 is in column 3 of row 2, at (285, 290).
        scene.objects.push_back({name, 60.0f + static_cast<float>((i % 10) * 75), 70.0f + static_cast<float>((i / 10) * 110)});
    }

    writePicture(scene.folder / "spark.png", 16, 16, [](int x, int y) {
        const float dx = (x - 7.5f) / 8, dy = (y - 7.5f) / 8;
        const float d = std::sqrt(dx * dx + dy * dy);
        return Rgba{255, 220, 150, d >= 1 ? 0 : static_cast<int>((1 - d) * 255)};
    });
    scene.particle = "spark";
    // 400 a second living half a second: 200 alive once it runs steadily.
    std::ofstream(scene.folder / "bench-effect.lua")
        << "Effect{ picture = \"spark\", rate = 400, life = 0.5, max = 400,\n"
           "  radius = fRange(0, 150), speed = fRange(10, 40), size = fRange(14, 18),\n"
           "  colors = { \"#ffdc96ff\", \"#ffdc9600\" } }\n";
    // The temporary stream closed at the end of its statement, so the script is already written
    // out here.
    scene.effect = "bench-effect.lua";

    const char* names[] = {"Candle", "Hourglass", "Feather quill", "Brass key", "Skull", "Magnifying glass",
                           "Spyglass", "Inkwell", "Pocket watch", "Horseshoe"};
    for (int i = 0; i < 10; ++i) {
        // Five to a row: text 7 lands at (360, 580).
        scene.texts.push_back({names[i], 140 + (i % 5) * 110, 560 + (i / 5) * 20, 16});
    }
    scene.texts.push_back({"  120", 320, 520, 18});
    scene.texts.push_back({"04:35", 428, 520, 18});
    return scene;
}

void RemoveBenchScene(const BenchScene& scene) { std::filesystem::remove_all(scene.folder); }
