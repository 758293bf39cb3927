#pragma once
// Shared pieces of the render tests: a headless display, a scratch data
// folder with pictures written into it, and pixel comparison with tolerance.
#include "framework/core/DataPaths.h"
#include "framework/render/Display.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace render_test {

// An RGBA colour of one pixel.
struct Rgba {
    int r, g, b, a;
};

// Writes a picture of w x h pixels, coloured by `paint`, as PNG (or JPEG when
// the path ends in .jpg) under `folder`.
void WritePicture(const std::filesystem::path& path, int w, int h, const std::function<Rgba(int, int)>& paint);

// A data folder of its own for each test, and an open headless display.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The presented frame's pixel.
    Rgba Pixel(int x, int y) const;

    std::filesystem::path data_;
};

::testing::AssertionResult Near(const Rgba& actual, const Rgba& expected, int tolerance = 6);

}  // namespace render_test
