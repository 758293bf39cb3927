#pragma once
// Window tests that draw or look at pictures: an open headless display and
// the pictures of tests/fixtures/drawing (made by its make_pictures.py).
#include "tests/unit/window/ProbeWindow.h"

#include "framework/core/DataPaths.h"
#include "framework/render/Display.h"

#include "BuildConfig.h"

#include <array>
#include <cstdlib>
#include <filesystem>

class DrawnWindowTest : public WindowTest {
protected:
    // The fixture pictures' colours.
    typedef std::array<int, 3> Rgb;
    static constexpr Rgb kCyan = {0, 190, 200}, kMagenta = {200, 0, 160}, kWhite = {240, 240, 240},
                         kLime = {120, 200, 0}, kBlack = {0, 0, 0};

    void SetUp() override {
        WindowTest::SetUp();
        DataPaths::SetDataRoots({std::filesystem::path(UMBRAVALE_TEST_FIXTURES_DIR) / "drawing"});
        ASSERT_TRUE(TDisplay::GetInstance()->Open(800, 600, false, true));
    }
    void TearDown() override {
        WindowTest::TearDown();
        TDisplay::GetInstance()->Close();
    }

    // The window drawn alone on a cleared frame.
    static void DrawFrame(TWindow& window) {
        TDisplay::GetInstance()->BeginFrame();
        window.Draw();
        TDisplay::GetInstance()->Present();
    }
    // The presented pixel is within `tolerance` of `expected` on each channel.
    static ::testing::AssertionResult PixelNear(int x, int y, const Rgb& expected, int tolerance = 8) {
        const auto p = TDisplay::GetInstance()->GetPixel(x, y);
        for (int i = 0; i < 3; ++i) {
            if (std::abs(p[i] - expected[i]) > tolerance) {
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(p[0]) << " "
                                                     << int(p[1]) << " " << int(p[2]) << ", not " << expected[0]
                                                     << " " << expected[1] << " " << expected[2];
            }
        }
        return ::testing::AssertionSuccess();
    }
};
