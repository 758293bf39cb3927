/*
 * Places names with the starting gap, measures the room left over, widens the gap and places them
 * again. The upper row borrows its columns from the lower row's widths, which leaves enough room
 * only because the names come sorted shortest first.
 */
#include "hiddenobject/NameRows.h"

#include <algorithm>

namespace {
constexpr int kRowLength = 5;

// One pass: positions with gap `g`, then the widened gap.
void placeOnce(const std::vector<int>& w, int g, const NameRowsGeometry& geometry, std::vector<int>& x) {
    const int n = static_cast<int>(w.size());
    std::vector<int> chain(n + 1, 0);
    if (n >= kRowLength) chain[kRowLength] = geometry.left;
    for (int k = kRowLength + 1; k <= n; ++k) chain[k] = chain[k - 1] + w[k - 1] + g;
    for (int k = kRowLength; k < n; ++k) x[k] = chain[k];
    if (n > 0) x[0] = geometry.left;
    for (int i = 1; i < std::min(n, kRowLength); ++i) {
        // chain[n] is the point just after the last name, so it still serves as a column. With
        // seven names x[1] and x[2] come from chain[6] and chain[7], and x[3] and x[4] continue
        // from the upper row's own widths.
        x[i] = i + kRowLength <= n ? chain[i + kRowLength] : x[i - 1] + w[i - 1] + g;
    }
}

int spreadEnd(const std::vector<int>& w, const std::vector<int>& x, int g) {
    // Ten names are measured along the lower row, five to nine along the full upper row; fewer
    // than five would index past the end.
    const int last = w.size() == 10 ? 9 : 4;
    return x[last] + w[last] + g;
}
}  // namespace

std::vector<NamePlace> LayOutNameRows(const std::vector<int>& widths, uint16_t& gap,
                                      const NameRowsGeometry& geometry) {
    const int n = static_cast<int>(widths.size());
    std::vector<int> x(n, 0);
    for (int pass = 0; pass < 2; ++pass) {
        placeOnce(widths, gap, geometry, x);
        if (n < kRowLength) continue;
        const int end = spreadEnd(widths, x, gap);
        if (end < geometry.availableWidth && geometry.availableWidth - end >= gap) {
            // The measured end contains five gaps, so a fifth of the slack goes to each: an end of
            // 480 with gap 2 and width 680 gives 42. The second pass then places the names with
            // it.
            gap = static_cast<uint16_t>(gap + (geometry.availableWidth - end) / kRowLength);
        }
    }
    std::vector<NamePlace> places(n);
    for (int i = 0; i < n; ++i) {
        places[i].x = x[i];
        places[i].y = i < kRowLength ? geometry.rowY : geometry.rowY + geometry.rowGap;
    }
    return places;
}

void SortNamesByLength(std::vector<str>& names) {
    std::stable_sort(names.begin(), names.end(),
                     [](const str& a, const str& b) { return a.length() < b.length(); });
}
