/*
 * Writes test pictures pixel by pixel, gives each test a scratch data folder with an open headless
 * display, and compares colours within a tolerance. SetUp makes the folder, points the data roots
 * at it and then opens the display, so a test can write pictures there and load them by name.
 * TearDown closes the display and deletes the folder. Pixel reads from the display and Near judges
 * the result.
 */
#include "RenderTestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include "BuildConfig.h"

#include <cstdlib>
#include <string>

namespace render_test {

void WritePicture(const std::filesystem::path& path, int w, int h, const std::function<Rgba(int, int)>& paint) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; ++x) {
            const Rgba c = paint(x, y);
            row[x * 4 + 0] = static_cast<Uint8>(c.r);
            row[x * 4 + 1] = static_cast<Uint8>(c.g);
            row[x * 4 + 2] = static_cast<Uint8>(c.b);
            row[x * 4 + 3] = static_cast<Uint8>(c.a);
        }
    }
    std::filesystem::create_directories(path.parent_path());
    // Any extension but exactly .jpg gives a PNG. JPEG keeps no alpha and changes colours
    // slightly.
    const int result = path.extension() == ".jpg" ? IMG_SaveJPG(surface, path.string().c_str(), 95)
                                                  : IMG_SavePNG(surface, path.string().c_str());
    // Freed before the check, since ASSERT_EQ returns from the function when it fails.
    SDL_FreeSurface(surface);
    ASSERT_EQ(result, 0) << SDL_GetError();
}

void HeadlessTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name keep tests that run at the same time out of each other's
    // folders.
    data_ = std::filesystem::temp_directory_path() /
            ("umbravale-render-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    // The source data folder comes second so that the font map is found.
    DataPaths::SetDataRoots({data_, std::filesystem::path(UMBRAVALE_SOURCE_DATA_DIR)});
    ASSERT_TRUE(TDisplay::GetInstance()->Open(800, 600, false, true));
}

void HeadlessTest::TearDown() {
    TDisplay::GetInstance()->Close();
    std::filesystem::remove_all(data_);
}

Rgba HeadlessTest::Pixel(int x, int y) const {
    const auto p = TDisplay::GetInstance()->GetPixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

::testing::AssertionResult Near(const Rgba& actual, const Rgba& expected, int tolerance) {
    // Each channel has to be within the tolerance by itself, limits included: with 6, 128 against
    // 134 passes and 135 does not.
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                         << actual.a << ") is not near (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ", " << expected.a << ")";
}

}  // namespace render_test
