#pragma once
// The bottom panel of a hidden-object scene: the frame over the whole screen,
// the score, the scene clock, the hint count, and the names of the objects
// still to find on two rows. A found name is struck through, turned red or
// removed, as the text effect chooses; the last found name flashes.
#include "hiddenobject/NameRows.h"
#include "hiddenobject/TextEffects.h"
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"
#include "framework/render/DrawSpec.h"
#include "framework/render/Sprite.h"
#include "framework/render/TextGraphic.h"

#include <cstdint>
#include <vector>

struct NameEntry {
    int x = 0;
    int y = 0;
    str text;
    TColor color = TColor(0, 0, 0, 1);
    int width = 0;
    int room = 0;  // the width of its place on the row
};

class ObjectListPanel {
public:
    static constexpr int kMaxHintCount = 999;
    static constexpr unsigned kFlashDuration = 2500;

    ObjectListPanel();
    ~ObjectListPanel();
    ObjectListPanel(const ObjectListPanel&) = delete;
    ObjectListPanel& operator=(const ObjectListPanel&) = delete;

    // The colour in which the last found name flashes `flashTime` ms after the
    // find: yellow to white and back every 500 ms, white after 2.5 s.
    static TColor FlashColor(unsigned flashTime);

    void SetMode(TextEffects mode) { mode_ = mode; }
    void SetClockText(const str& text) { clockText_ = text; }
    void SetHintCount(int n) { hintCount_ = n > kMaxHintCount ? kMaxHintCount : n; }
    int GetHintCount() const { return hintCount_; }
    void Tick(unsigned ms) { flashTime_ += ms; }
    void StartFlash() { flashTime_ = 0; }

    // Any visible pixel of the frame.
    bool IsOverPanel(const TPoint& point) const;
    // Where the quick-bonus effect is drawn: beside the score.
    TVec3 BonusPoint() const;

    void ClearNames() { entries_.clear(); }
    void LayOutNames(const std::vector<str>& names);
    void MarkNameFound(const str& name);
    void MarkFoundNames(const std::vector<str>& names, const bool flags[10]);
    void Draw();

    const std::vector<NameEntry>& GetEntries() const { return entries_; }
    const std::vector<NameEntry>& GetFoundEntries() const { return foundEntries_; }
    bool IsFlashOn() const { return flashOn_; }

private:
    void SetNameSize(int size);
    int MeasureName(const str& text);
    void DrawName(const str& text, const TColor& color, const TRect& place);
    // The found-name step of one entry: true when it leaves the entries.
    bool ApplyFoundEffect(std::size_t index);

    TextEffects mode_ = STRIKE_TEXT_EFFECT;
    TTextGraphic* scoreText_ = nullptr;
    TTextGraphic* namesText_ = nullptr;
    uint16_t fontSize_ = 16;
    TRect scoreBox_ = TRect(320, 520, 500, 584);
    TRect clockBox_ = TRect(428, 520, 500, 590);
    str clockText_;
    TPoint hintPosition_ = TPoint(685, 560);
    int hintCount_ = 0;
    TSpriteRef frame_;
    TDrawSpec frameSpec_;
    TSpriteRef strike_;
    NameRowsGeometry rows_;
    uint16_t gap_ = 2;
    std::vector<NameEntry> entries_;
    std::vector<NameEntry> foundEntries_;
    unsigned flashTime_ = 0;
    bool flashOn_ = false;
};
