#pragma once
// Simon's results card: the card zooms in over 0.2 s, then three labelled
// figures (hints earned, rounds completed, total hints) and the title. Simon
// owns it, fills in the two figures it knows and starts it on a win.
#include "framework/core/Str.h"
#include "framework/render/TextGraphic.h"
#include "framework/render/Texture.h"

#include <vector>

class SimonStatsPanel {
public:
    static constexpr float kZoomSeconds = 0.2f;

    struct Row {
        str label;
        str value;
    };

    // Reads the labels from messagestrings.xml.
    SimonStatsPanel();
    ~SimonStatsPanel();
    SimonStatsPanel(const SimonStatsPanel&) = delete;
    SimonStatsPanel& operator=(const SimonStatsPanel&) = delete;

    void CreateGraphics();
    void Start() { running = true; }
    // Hides the card and zeroes the figures the game set.
    void Reset();
    // True on the tick on which the card reaches full size.
    bool Tick(float deltaMs);
    void Draw();

    // The three rows as the card shows them now.
    std::vector<Row> GetRows() const;
    const str& GetTitle() const { return congratulations_; }
    bool IsZoomed() const { return elapsed_ > zoomTime_; }

    bool running = false;
    int hintsEarned = 0;
    int roundsCompleted = 0;

private:
    void DrawText(const str& text, int x, int y, const TColor& color);

    float elapsed_ = 0;
    float zoomTime_ = kZoomSeconds;
    str hintsEarnedLabel_, roundsCompletedLabel_, totalHintsLabel_, congratulations_;
    TTextureRef card_;
    TTextGraphic* text_ = nullptr;
    TTextGraphic* title_ = nullptr;
};
