#include "framework/window/FocusOrder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
TRect box(int x, int y, int w, int h) { return TRect(x, y, x + w, y + h); }

// The dialogs' layouts in miniature: a column, a row of buttons under
// sliders, a slightly ragged row, a close icon above a list.
const std::vector<TRect> kColumn = {box(540, 330, 240, 52), box(540, 224, 240, 52), box(540, 277, 240, 52)};
const std::vector<TRect> kOptions = {
    box(268, 193, 300, 40),                                                   // 0 slider
    box(268, 249, 300, 40),                                                   // 1 slider
    box(198, 306, 36, 36),                                                    // 2 box
    box(445, 451, 120, 38), box(205, 451, 120, 38), box(340, 451, 120, 38),  // 3-5 buttons, shuffled
};
const std::vector<TRect> kRagged = {box(300, 104, 80, 30), box(100, 100, 80, 40), box(200, 96, 80, 40)};
const std::vector<TRect> kList = {box(250, 119, 300, 38), box(622, 42, 48, 48), box(250, 156, 300, 38)};
}  // namespace

TEST(FocusOrder, ReadsRowsFromTheTopAndEachRowFromTheLeft) {
    struct Case {
        const char* layout;
        std::vector<TRect> rects;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"column", kColumn, {1, 2, 0}},
        {"options", kOptions, {0, 1, 2, 4, 5, 3}},
        {"ragged row", kRagged, {1, 2, 0}},
        {"close icon above a list", kList, {1, 0, 2}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(FocusReadingOrder(c.rects), c.order) << c.layout;
}

TEST(FocusOrder, ArrowsGoToTheNearestControlThatWay) {
    using D = EFocusDirection;
    struct Case {
        const char* what;
        const std::vector<TRect>* rects;
        int from;
        D direction;
        int to;
    };
    const Case cases[] = {
        {"down a column", &kColumn, 1, D::kDown, 2},
        {"up a column", &kColumn, 0, D::kUp, 2},
        {"nothing beyond the last", &kColumn, 0, D::kDown, -1},
        {"nothing beside a column", &kColumn, 1, D::kRight, -1},
        {"slider down to the box below it", &kOptions, 1, D::kDown, 2},
        {"box down to the button under it", &kOptions, 2, D::kDown, 4},
        {"along the button row", &kOptions, 4, D::kRight, 5},
        {"along the button row, back", &kOptions, 3, D::kLeft, 5},
        // Straight up to the slider beats the nearer box off to the side...
        {"middle button up to the slider above", &kOptions, 5, D::kUp, 1},
        // ... but a box just below and a little aside beats a row far below.
        {"slider down to the box, not the buttons", &kOptions, 1, D::kDown, 2},
        {"last button up past the box", &kOptions, 3, D::kUp, 1},
        {"ragged row", &kRagged, 1, D::kRight, 2},
        {"list up to the close icon", &kList, 0, D::kUp, 1},
        {"close icon down to the first row", &kList, 1, D::kDown, 0},
        {"a bad start", &kList, 7, D::kDown, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(FocusNeighbour(*c.rects, c.from, c.direction), c.to) << c.what;
}
