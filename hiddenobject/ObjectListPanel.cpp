#include "hiddenobject/ObjectListPanel.h"

#include "framework/data/StringTable.h"
#include "framework/render/Texture.h"
#include "progress/GameProgress.h"
#include "progress/ScoreManager.h"

#include <algorithm>
#include <cstdlib>

namespace {
const char* const kNamesFont = "HiddenObject/UI/Font/times.mvec";
const TColor kScoreColor(0.1f, 0.1f, 0.2f, 1);
const TColor kFoundRed(1, 0, 0, 1);
constexpr int kHintSize = 18;
// A count of three digits starts this much further left.
constexpr int kWideCountShift = 6;
constexpr int kNameSize = 16;
constexpr int kSmallestNameSize = 12;
// Where the names' parchment ends, short of the hint button's ring.
constexpr int kParchmentRight = 664;
// Names end this far short of that edge: clear of the parchment's darkened
// rim, with room for a stroke's overhang.
constexpr int kNamesRight = kParchmentRight - 10;
// A stroke reaches this much past its word, half on each side.
constexpr int kStrokeOverhang = 6;
}  // namespace

ObjectListPanel::ObjectListPanel()
    : scoreText_(TTextGraphic::Create("Test text", 100, 100, 0, kNamesFont, 18, kScoreColor)),
      frame_(TSprite::Create(0, TTexture::Get("HiddenObject/UI/Background/MainFrame.png"))),
      frameSpec_(MakeDrawSpec(TVec2(400, 300), 1, 1, 0)),
      strike_(TSprite::Create(0, TTexture::Get("HiddenObject/Image/strikeoffimage.png"))) {
    SetNameSize(kNameSize);
}

ObjectListPanel::~ObjectListPanel() {
    TTextGraphic::Destroy(scoreText_);
    TTextGraphic::Destroy(namesText_);
}

TColor ObjectListPanel::FlashColor(unsigned flashTime) {
    const float b = flashTime >= kFlashDuration ? 0 : std::abs(static_cast<int>(flashTime % 500) - 250) / 250.0f;
    return TColor(1, 1, 1 - b, 1);
}

bool ObjectListPanel::IsOverPanel(const TPoint& point) const { return frame_->HitTest(point, frameSpec_, 1, -1); }

TVec3 ObjectListPanel::BonusPoint() const {
    return TVec3(static_cast<float>(scoreBox_.left + 20), static_cast<float>(scoreBox_.top + 10), 0);
}

int ObjectListPanel::MeasureName(const str& text) {
    namesText_->SetText(text);
    TRect bounds;
    namesText_->GetTextBounds(bounds, 1);
    return bounds.right - bounds.left;
}

void ObjectListPanel::SetNameSize(int size) {
    if (namesText_ && size == fontSize_) return;
    if (namesText_) TTextGraphic::Destroy(namesText_);
    namesText_ = TTextGraphic::Create("q", 240, 60, 0, kNamesFont, size, TColor(1, 1, 0, 1));
    fontSize_ = static_cast<uint16_t>(size);
}

// Long names (a scene's "Message in a Bottle" beside its "Mortar and Pestle")
// would run past the parchment: the names are then set a size smaller, as
// often as it takes.
void ObjectListPanel::LayOutNames(const std::vector<str>& names) {
    std::vector<int> widths;
    std::vector<NamePlace> places;
    uint16_t gap = gap_;
    for (int size = kNameSize; size >= kSmallestNameSize; --size) {
        SetNameSize(size);
        widths.clear();
        for (const str& name : names) widths.push_back(MeasureName(name));
        gap = gap_;
        places = LayOutNameRows(widths, gap, rows_);
        int right = 0;
        for (std::size_t i = 0; i < names.size(); ++i) right = std::max(right, places[i].x + widths[i]);
        if (right <= kNamesRight) break;
    }
    gap_ = gap;
    for (std::size_t i = 0; i < names.size(); ++i) {
        NameEntry entry;
        entry.x = places[i].x;
        entry.y = places[i].y;
        entry.text = names[i];
        entry.width = widths[i];
        // The name's place reaches to the next name of its row, or to the
        // names' right limit.
        entry.room = kNamesRight - entry.x;
        for (std::size_t j = 0; j < names.size(); ++j) {
            if (places[j].y == entry.y && places[j].x > entry.x) entry.room = std::min(entry.room, places[j].x - entry.x);
        }
        entries_.push_back(entry);
    }
}

bool ObjectListPanel::ApplyFoundEffect(std::size_t index) {
    switch (mode_) {
        case COLOR_TEXT_EFFECT:
            entries_[index].color = kFoundRed;
            foundEntries_.push_back(entries_[index]);
            entries_.erase(entries_.begin() + static_cast<long>(index));
            return true;
        case SHRINK_TEXT_OFF:
            entries_.erase(entries_.begin() + static_cast<long>(index));
            return true;
        case STRIKE_TEXT_EFFECT:
            foundEntries_.push_back(entries_[index]);
            return false;
        case SHRINK_TEXT_ON:
            return false;
    }
    return false;
}

void ObjectListPanel::MarkNameFound(const str& name) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].text != name) continue;
        // Red and removed names are marked once; struck names every time
        // they appear.
        if (ApplyFoundEffect(i)) break;
    }
    flashOn_ = true;
}

void ObjectListPanel::MarkFoundNames(const std::vector<str>& names, const bool flags[10]) {
    for (std::size_t n = 0; n < names.size() && n < 10; ++n) {
        if (!flags[n]) continue;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].text != names[n]) continue;
            if (ApplyFoundEffect(i)) break;
        }
    }
}

void ObjectListPanel::DrawName(const str& text, const TColor& color, const TRect& place) {
    namesText_->SetText(text);
    namesText_->SetColor(color);
    namesText_->Draw(place, 1, 0, 1, TTextureRef());
}

void ObjectListPanel::Draw() {
    frame_->Draw(frameSpec_, -1);

    scoreText_->SetColor(kScoreColor);
    scoreText_->SetText(str::format("%4d", ScoreManager::Instance()->GetScoreSnapshot()));
    scoreText_->Draw(scoreBox_, 1, 0, 1, TTextureRef());
    // In timeless mode the clock's box says that no clock runs.
    scoreText_->SetText(GameProgress::Instance()->IsTimeless() ? TStringTable::GetInstance()->GetString("untimed")
                                                               : clockText_);
    scoreText_->Draw(clockBox_, 1, 0, 1, TTextureRef());
    scoreText_->SetText(str::format("%d", hintCount_));
    const int hintX = hintCount_ > 100 ? hintPosition_.x - kWideCountShift : hintPosition_.x;
    scoreText_->Draw(TPoint(hintX, hintPosition_.y), kHintSize, 1, 0, 1, TTextureRef());

    for (const NameEntry& entry : entries_) {
        DrawName(entry.text, entry.color, TRect(entry.x, entry.y, entry.x + entry.room, entry.y + 2 * fontSize_));
    }
    for (std::size_t i = 0; i < foundEntries_.size(); ++i) {
        const NameEntry& entry = foundEntries_[i];
        if (mode_ == STRIKE_TEXT_EFFECT) {
            // The stroke is stretched or shrunk to its word.
            TDrawSpec stroke = MakeDrawSpec(TVec2(static_cast<float>(entry.x) + entry.width / 2.0f,
                                                  static_cast<float>(entry.y + fontSize_ / 2)));
            const TTextureRef picture = strike_->GetTexture();
            if (picture && picture->GetWidth() > 0) {
                stroke.scale.x = static_cast<float>(entry.width + kStrokeOverhang) / picture->GetWidth();
            }
            strike_->Draw(stroke, -1);
        } else if (mode_ == COLOR_TEXT_EFFECT) {
            DrawName(entry.text, kFoundRed, TRect(entry.x, entry.y, entry.x + entry.room, entry.y + 2 * fontSize_));
        }
        if (i + 1 == foundEntries_.size() && flashOn_) {
            DrawName(entry.text, FlashColor(flashTime_),
                     TRect(entry.x, entry.y, entry.x + entry.room, entry.y + 2 * fontSize_));
        }
    }
}
