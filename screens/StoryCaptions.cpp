#include "screens/StoryCaptions.h"

#include "framework/core/Warning.h"
#include "framework/data/StringTable.h"
#include "framework/render/TextGraphic.h"
#include "screens/StoryFile.h"

#include <algorithm>

namespace {
const char* const kFont = "HiddenObject/UI/Font/storycaption.mvec";
// Parchment white on the band, with a dark drop shadow down and right.
const TColor kTextColor(0.90f, 0.86f, 0.75f, 1);
const TColor kShadowColor(0, 0, 0, 1);
constexpr float kShadowOpacity = 0.8f;
constexpr int kShadowOffset = 1;
}  // namespace

// Between the band's gold rule (y 481) and the button plates (y 537), clear
// of the picture's darkened edges.
const TRect StoryCaptions::kBand(60, 486, 740, 534);

StoryCaptions::StoryCaptions(const str& prefix, int count) {
    TStringTable* table = TStringTable::GetInstance();
    for (int page = 1; page <= count; ++page) {
        const str id = StoryFile::CaptionId(prefix, page);
        if (table->HasString(id)) {
            captions_.push_back(Fit(table->GetString(id)));
        } else {
            WarnOnce("story caption " + id,
                     "story: " + prefix + ": no string \"" + id + "\" in the string table; page " +
                         str::format("%d", page) + " has no caption");
            captions_.emplace_back();
        }
    }
}

StoryCaptions::~StoryCaptions() {
    for (Caption& caption : captions_) TTextGraphic::Destroy(caption.graphic);
}

// One line at the largest size it fits at, down to kSmallestOneLineSize;
// a longer caption is set on two lines of about equal length (no word left
// alone on the second), at the largest size at which they fit the band. A
// line's width grows with the size, so the width at the largest size tells
// where to start looking; each size tried is laid out once.
StoryCaptions::Caption StoryCaptions::Fit(const str& text) {
    Caption caption;
    caption.text = text;
    if (text.empty()) return caption;
    const auto place = [&caption](TTextGraphic* graphic, int size, const TRect& bounds, int width) {
        caption.size = size;
        caption.graphic = graphic;
        caption.width = width;
        caption.top = kBand.top + (kBand.Height() - bounds.Height()) / 2 - bounds.top;
    };
    TTextGraphic* measure = Make(text, 1 << 14, kLargestSize);
    TRect line;
    measure->GetTextBounds(line);
    TTextGraphic::Destroy(measure);
    const int widest = std::max(1, line.Width());
    const auto lineWidthAt = [widest](int size) { return widest * size / kLargestSize; };
    const auto startAt = [widest](int room) { return std::min(kLargestSize, kLargestSize * room / widest + 1); };

    for (int size = startAt(kBand.Width()); size >= kSmallestOneLineSize; --size) {
        TTextGraphic* graphic = Make(text, kBand.Width(), size);
        TRect bounds;
        graphic->GetTextBounds(bounds);
        if (bounds.Height() < 2 * graphic->GetLineHeight() && bounds.Width() <= kBand.Width()) {
            place(graphic, size, bounds, kBand.Width());
            return caption;
        }
        TTextGraphic::Destroy(graphic);
    }
    for (int size = startAt(2 * kBand.Width()); size >= kSmallestSize; --size) {
        // Wrapped at a little over half its one-line width, both lines come
        // out nearly as long; where that makes three lines, at the band's.
        for (const int width : {std::min(kBand.Width(), lineWidthAt(size) * 55 / 100), kBand.Width()}) {
            TTextGraphic* graphic = Make(text, width, size);
            TRect bounds;
            graphic->GetTextBounds(bounds);
            const bool twoLines = bounds.Height() < 3 * graphic->GetLineHeight();
            if (twoLines && (bounds.Height() <= kBand.Height() || size == kSmallestSize)) {
                place(graphic, size, bounds, width);
                return caption;
            }
            TTextGraphic::Destroy(graphic);
            if (width == kBand.Width()) break;
        }
    }
    // Longer than two lines even at the smallest size: all of it at that
    // size, centred on the band.
    TTextGraphic* graphic = Make(text, kBand.Width(), kSmallestSize);
    TRect bounds;
    graphic->GetTextBounds(bounds);
    place(graphic, kSmallestSize, bounds, kBand.Width());
    return caption;
}

TTextGraphic* StoryCaptions::Make(const str& text, int width, int size) {
    return TTextGraphic::Create(text, width, kBand.Height(), TTextGraphic::kCenter, kFont, size, kTextColor);
}

const StoryCaptions::Caption* StoryCaptions::At(int page) const {
    if (page < 0 || page >= static_cast<int>(captions_.size())) return nullptr;
    return &captions_[page];
}

str StoryCaptions::Text(int page) const {
    const Caption* caption = At(page);
    return caption ? caption->text : str();
}

int StoryCaptions::Size(int page) const {
    const Caption* caption = At(page);
    return caption ? caption->size : 0;
}

void StoryCaptions::Draw(int page, float alpha) const {
    const Caption* caption = At(page);
    if (!caption || !caption->graphic || alpha <= 0) return;
    // The box is as wide as the text was wrapped to, centred on the band, and
    // the band's height below the text's top: the last line's descenders
    // stay inside it.
    const int left = kBand.left + (kBand.Width() - caption->width) / 2;
    const TRect box(left, caption->top, left + caption->width, caption->top + kBand.Height());
    caption->graphic->SetColor(kShadowColor);
    caption->graphic->Draw(TRect(box.left + kShadowOffset, box.top + kShadowOffset, box.right + kShadowOffset,
                                 box.bottom + kShadowOffset),
                           alpha * kShadowOpacity);
    caption->graphic->SetColor(kTextColor);
    caption->graphic->Draw(box, alpha);
}
