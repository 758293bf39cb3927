#pragma once
// Mastermind's results card: the card zooms in over 0.2 s, then the title
// and three labelled figures (attempts, hint bonus, hints left). The puzzle
// owns it, writes the attempts and the hint bonus, starts it when the code is
// broken and draws it inside its own Draw.
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"
#include "framework/render/TextGraphic.h"
#include "framework/render/Texture.h"

#include <vector>

class MastermindStatsPanel {
public:
    static constexpr float kZoomSeconds = 0.2f;
    // From this many attempts on, the card shows the "all" text instead.
    static constexpr int kAllAttempts = 9;

    struct Row {
        str label;
        str value;
    };

    // Reads the labels from messagestrings.xml.
    MastermindStatsPanel();
    ~MastermindStatsPanel();
    MastermindStatsPanel(const MastermindStatsPanel&) = delete;
    MastermindStatsPanel& operator=(const MastermindStatsPanel&) = delete;

    void CreateGraphics();
    void Start() { running_ = true; }
    // Hidden again, with its figures back to 0.
    void Reset();
    // True on the tick on which the card reaches full size.
    bool Tick(float deltaMs);
    void Draw();

    bool IsRunning() const { return running_; }
    bool IsZoomed() const { return elapsed_ > zoomTime_; }
    const str& GetTitle() const { return congratulation_; }
    // The three rows as the card shows them now.
    std::vector<Row> GetRows() const;

    int hintBonus = 0;
    int attempts = 0;

private:
    void DrawText(const str& text, int x, int y, const TColor& color);

    bool running_ = false;
    float elapsed_ = 0;
    float zoomTime_ = kZoomSeconds;
    TTextureRef card_;
    TTextGraphic* text_ = nullptr;
    str attemptsLabel_, hintBonusLabel_, hintsLeftLabel_, allText_, congratulation_;
};
