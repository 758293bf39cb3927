#include "screens/StoryCaptions.h"

#include "framework/core/Warning.h"
#include "framework/data/StringTable.h"
#include "framework/render/TextGraphic.h"
#include "screens/StoryFile.h"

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

// The largest size whose lines, wrapped to the band's width, stand within
// its height; the smallest size when none does.
StoryCaptions::Caption StoryCaptions::Fit(const str& text) {
    Caption caption;
    caption.text = text;
    if (text.empty()) return caption;
    for (int size = kLargestSize; size >= kSmallestSize; --size) {
        TTextGraphic* graphic =
            TTextGraphic::Create(text, kBand.Width(), kBand.Height(), TTextGraphic::kCenter, kFont, size, kTextColor);
        TRect bounds;
        graphic->GetTextBounds(bounds);
        const bool fits = bounds.Width() <= kBand.Width() && bounds.Height() <= kBand.Height();
        if (fits || size == kSmallestSize) {
            caption.size = size;
            caption.graphic = graphic;
            caption.top = kBand.top + (kBand.Height() - bounds.Height()) / 2 - bounds.top;
            break;
        }
        TTextGraphic::Destroy(graphic);
    }
    return caption;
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
    // The box is the band's height below the text's top: the last line's
    // descenders stay inside it.
    const TRect box(kBand.left, caption->top, kBand.right, caption->top + kBand.Height());
    caption->graphic->SetColor(kShadowColor);
    caption->graphic->Draw(TRect(box.left + kShadowOffset, box.top + kShadowOffset, box.right + kShadowOffset,
                                 box.bottom + kShadowOffset),
                           alpha * kShadowOpacity);
    caption->graphic->SetColor(kTextColor);
    caption->graphic->Draw(box, alpha);
}
