#pragma once
// A hidden-object scene's results card: the card zooms in over 0.2 s, then
// the title and eight labelled figures (goal time, time taken, time bonus or
// penalty, level score, quick bonus, total score, hints used, hints left).
// The scene owns it, writes its time taken and sets it running when the
// level is won.
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"
#include "framework/render/TextGraphic.h"
#include "framework/render/Texture.h"

#include <vector>

class TWindowStyle;

class LevelStatsPanel {
public:
    static constexpr float kZoomSeconds = 0.2f;
    static constexpr int kRows = 8;

    struct Row {
        str label;
        str value;
    };

    // Reads the goal time from the current game-flow entry's level file.
    LevelStatsPanel();
    // Reads the goal time from the given level file (0 when it has none).
    explicit LevelStatsPanel(const str& levelFile);
    ~LevelStatsPanel();
    LevelStatsPanel(const LevelStatsPanel&) = delete;
    LevelStatsPanel& operator=(const LevelStatsPanel&) = delete;

    void CreateGraphics(const TWindowStyle& style);
    // True on the tick on which the card reaches full size.
    bool Tick(float deltaMs);
    void Draw();

    // The eight rows as the card shows them now.
    std::vector<Row> GetRows() const;
    bool IsZoomed() const { return elapsed_ > zoomTime_; }

    bool running = false;
    int timeTaken = 0;  // milliseconds
    int GetGoalTime() const { return goalTime_; }

private:
    static void DrawText(TTextGraphic* graphic, const str& text, float x, float y, const TColor& color, int size);

    float elapsed_ = 0;
    float zoomTime_ = kZoomSeconds;
    int goalTime_ = 0;
    TTextureRef card_;
    TTextGraphic* labels_ = nullptr;
    TTextGraphic* title_ = nullptr;
    TTextGraphic* values_ = nullptr;
    TTextGraphic* shadow_ = nullptr;
    float dataLeft_ = 300, valuesLeft_ = 460, dataWidth_ = 33.5f, dataTop_ = 170, headerTop_ = 95,
          headerLeft_ = 300;
    int headerSize_ = 32, dataSize_ = 30;
    TColor headerColor_, dataColor_, valueColor_, shadowColor_;
};
