/*
 * Gathers line records while a frame is drawn and swaps them in whole when it is presented, so
 * readers of LastFrame see no half-drawn frame.
 */
#include "framework/render/TextFitLog.h"

#include <utility>

namespace {
struct Frames {
    std::vector<TextFit> drawing;
    std::vector<TextFit> presented;
};

Frames& frames() {
    static Frames f;
    return f;
}
}  // namespace

void TextFitLog::Record(TextFit fit) { frames().drawing.push_back(std::move(fit)); }

void TextFitLog::FramePresented() {
    Frames& f = frames();
    f.presented = std::move(f.drawing);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    f.drawing.clear();
}

const std::vector<TextFit>& TextFitLog::LastFrame() { return frames().presented; }
