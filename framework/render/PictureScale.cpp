#include "framework/render/PictureScale.h"

#include <algorithm>

int PictureScale::ForOutput(int outputWidth, int outputHeight, int logicalWidth, int logicalHeight) {
    if (logicalWidth <= 0 || logicalHeight <= 0) return 1;
    // 4 * output > 5 * logical on both axes: the fitted picture is more than 1.25 times the logical size.
    const bool larger = std::min(4L * outputWidth - 5L * logicalWidth, 4L * outputHeight - 5L * logicalHeight) > 0;
    return larger ? kMax : 1;
}
