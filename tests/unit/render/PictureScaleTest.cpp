#include "framework/render/PictureScale.h"

#include <gtest/gtest.h>

// The smaller of the two ratios decides: it is how large the letterboxed
// logical screen really is.
TEST(PictureScale, TwoOnlyWhenTheFittedScreenIsOverAQuarterLarger) {
    struct Case {
        int width, height, scale;
    };
    const Case cases[] = {
        {800, 600, 1},   {400, 300, 1},   {1000, 750, 1},  {1001, 751, 2},  {1280, 720, 1},
        {1280, 1024, 2}, {1366, 768, 2},  {1600, 900, 2},  {1920, 1080, 2}, {2560, 1440, 2},
        {3840, 2160, 2}, {3840, 600, 1},  {800, 2400, 1},  {0, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PictureScale::ForOutput(c.width, c.height, 800, 600), c.scale) << c.width << "x" << c.height;
    }
}
