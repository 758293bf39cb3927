#pragma once
// The base of the results cards that close a scene or a puzzle: the card
// picture zooms in over 0.2 s with the title and the labelled figures drawn
// on it, scaled with it, each text on a drop shadow. A card names its picture, its layout,
// its title and its rows; its owner starts it, ticks it and draws it.
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"
#include "framework/render/Texture.h"

#include <optional>
#include <vector>

class TTextGraphic;

// Where and how a card draws its texts: the top-left of each text in screen
// pixels. A shadow is the same text in the shadow colour, drawn just before
// it at the given offset; a text without one has none.
struct ResultsCardLayout {
    struct Offset {
        float dx, dy;
    };

    float cardY = 255;  // the card's centre is at (400, cardY)
    float titleX = 0, titleY = 0;
    int titleSize = 32;
    TColor titleColor;
    std::optional<Offset> titleShadow;
    float labelX = 0, valueX = 0;
    std::vector<float> rowTops;  // one per row the card has room for
    int textSize = 32;
    TColor labelColor, valueColor, shadowColor;
    std::optional<Offset> labelShadow, valueShadow;
};

class ResultsCard {
public:
    static constexpr float kZoomSeconds = 0.2f;

    struct Row {
        str label;
        str value;
    };

    virtual ~ResultsCard();
    ResultsCard(const ResultsCard&) = delete;
    ResultsCard& operator=(const ResultsCard&) = delete;

    void Start() { running_ = true; }
    // Hidden again, its zoom back at the start; a card that the game writes
    // figures into also sets them back.
    virtual void Reset();
    bool IsRunning() const { return running_; }
    // True on the tick on which the card reaches full size.
    bool Tick(float deltaMs);
    // Full size: past the first tick beyond the zoom.
    bool IsZoomed() const { return elapsed_ > kZoomSeconds; }
    void Draw();

    virtual str GetTitle() const = 0;
    // The rows as the card shows them now.
    virtual std::vector<Row> GetRows() const = 0;

protected:
    ResultsCard() = default;
    // Loads the card's picture and makes its texts (again: anew).
    void CreateGraphics(const str& picture, const ResultsCardLayout& layout);

private:
    static constexpr float kCardX = 400;
    float Scale() const;
    void DestroyTexts();
    void DrawText(TTextGraphic* graphic, const str& text, float x, float y, const TColor& color, int size,
                  const std::optional<ResultsCardLayout::Offset>& shadow);

    bool running_ = false;
    float elapsed_ = 0;
    ResultsCardLayout layout_;
    TTextureRef card_;
    TTextGraphic* text_ = nullptr;
    TTextGraphic* title_ = nullptr;
};
