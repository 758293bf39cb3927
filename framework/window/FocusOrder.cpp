/*
 * Works on rectangles alone and answers with indices into the caller's list, so the caller must
 * keep its controls in the same order as the rectangles. Reading order comes from cutting the
 * controls, sorted by height, into rows and sorting each row from the left. The neighbour search
 * scores every control that lies the right way and keeps the lowest score.
 */
#include "framework/window/FocusOrder.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {
int centreX(const TRect& r) { return (r.left + r.right) / 2; }
int centreY(const TRect& r) { return (r.top + r.bottom) / 2; }

// How far apart two spans are: 0 when they overlap.
int gap(int aLow, int aHigh, int bLow, int bHigh) {
    if (aHigh <= bLow) return bLow - aHigh;
    if (bHigh <= aLow) return aLow - bHigh;
    return 0;
}
}  // namespace

std::vector<int> FocusReadingOrder(const std::vector<TRect>& rects) {
    std::vector<int> byHeight(rects.size());
    for (std::size_t i = 0; i < rects.size(); ++i) byHeight[i] = static_cast<int>(i);
    std::stable_sort(byHeight.begin(), byHeight.end(),
                     [&](int a, int b) { return centreY(rects[a]) < centreY(rects[b]); });
    std::vector<int> order;
    std::size_t rowStart = 0;
    while (rowStart < byHeight.size()) {
        const TRect& first = rects[byHeight[rowStart]];
        // A row always takes at least its first control, so the loop moves on even when that one
        // has no height. Later ones are compared with the first, not with the one before, so a
        // staircase of controls cannot drift into one row. With a first control from 0 to 20, a
        // centre at 15 joins it and one at 32 starts a new row.
        std::size_t rowEnd = rowStart + 1;
        while (rowEnd < byHeight.size() && centreY(rects[byHeight[rowEnd]]) < first.bottom) ++rowEnd;
        std::vector<int> row(byHeight.begin() + static_cast<std::ptrdiff_t>(rowStart),
                             byHeight.begin() + static_cast<std::ptrdiff_t>(rowEnd));
        std::stable_sort(row.begin(), row.end(), [&](int a, int b) { return rects[a].left < rects[b].left; });
        order.insert(order.end(), row.begin(), row.end());
        rowStart = rowEnd;
    }
    return order;
}

int FocusNeighbour(const std::vector<TRect>& rects, int from, EFocusDirection direction) {
    if (from < 0 || from >= static_cast<int>(rects.size())) return -1;
    const TRect& origin = rects[static_cast<std::size_t>(from)];
    const bool horizontal = direction == EFocusDirection::kLeft || direction == EFocusDirection::kRight;
    const int sign = direction == EFocusDirection::kRight || direction == EFocusDirection::kDown ? 1 : -1;
    int best = -1;
    long bestScore = std::numeric_limits<long>::max();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (static_cast<int>(i) == from) continue;
        const TRect& r = rects[i];
        const int along = horizontal ? centreX(r) - centreX(origin) : centreY(r) - centreY(origin);
        // Controls level with the origin are left out as well as those behind it.
        if (along * sign <= 0) continue;
        const int across = horizontal ? gap(origin.top, origin.bottom, r.top, r.bottom)
                                      : gap(origin.left, origin.right, r.left, r.right);
        // From a 20 x 20 control at (0, 0) going right, one of the same size at (50, 0) scores 50
        // + 0 and one at (30, 40) scores 30 + 20. On such a tie the lower index wins, because only
        // a smaller score replaces the best.
        const long score = std::abs(along) + across;
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}
