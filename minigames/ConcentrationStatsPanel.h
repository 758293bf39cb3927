#pragma once
// The Concentration board's results card: the card zooms in over 0.2 s, then
// the title and four labelled figures (goal time, time taken, hints earned,
// hints in the bank). The puzzle owns it, writes the time taken and the
// hints earned, and starts it when the player has read the rebus.
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"
#include "framework/render/TextGraphic.h"
#include "framework/render/Texture.h"

#include <array>

class ConcentrationStatsPanel {
public:
    static constexpr float kZoomSeconds = 0.2f;
    static constexpr int kRows = 4;

    struct Row {
        str label;
        str value;
    };

    // Reads the labels from messagestrings.xml, "statistics" / "concentration".
    ConcentrationStatsPanel();
    ~ConcentrationStatsPanel();
    ConcentrationStatsPanel(const ConcentrationStatsPanel&) = delete;
    ConcentrationStatsPanel& operator=(const ConcentrationStatsPanel&) = delete;

    void CreateGraphics();
    void Start() { running_ = true; }
    // Hidden again, with the figures the game writes back at their start.
    void Reset();
    // True on the tick on which the card reaches full size.
    bool Tick(float deltaMs);
    void Draw();

    bool IsRunning() const { return running_; }
    bool IsZoomed() const { return elapsed_ > zoomTime_; }
    void SetTimeTaken(const str& text) { timeTaken_ = text; }
    const str& GetTimeTaken() const { return timeTaken_; }
    void SetHintsEarned(int hints) { hintsEarned_ = hints; }
    int GetHintsEarned() const { return hintsEarned_; }

    // The rows as the card shows them now, and its title.
    std::array<Row, kRows> GetRows() const;
    const str& GetTitle() const { return title_; }

private:
    void DrawText(const str& text, int x, int y, const TColor& color);

    bool running_ = false;
    float elapsed_ = 0;
    float zoomTime_ = kZoomSeconds;
    str timeTaken_ = "0:00";
    int hintsEarned_ = 0;
    std::array<str, kRows> labels_;
    str title_;
    TTextureRef card_;
    TTextGraphic* text_ = nullptr;
};
