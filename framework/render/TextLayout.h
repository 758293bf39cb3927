#pragma once
// Styled text set into lines: wrapped at a width, aligned, measured with the
// fonts it is drawn with. Each piece (a run of one style on one line) renders
// its picture once and keeps it, so drawing the same layout again costs only
// the copies. An inline picture is a piece of its own, as high as its font's
// letters and as wide as its proportions make it; one that is missing is left
// out.
#include "framework/core/Geometry.h"
#include "framework/render/DeviceTexture.h"
#include "framework/render/FontLibrary.h"
#include "framework/render/TextMarkup.h"
#include "framework/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

struct TextPiece {
    std::string text;
    TextStyle style;
    TTF_Font* font = nullptr;
    int x = 0;       // from the line's left edge
    int width = 0;
    int top = 0;     // from the line's top, lining up baselines
    SDL_Surface* surface = nullptr;  // white glyphs, made on first draw
    DeviceTexture device;
    TTextureRef picture;  // an inline picture instead of text
    int height = 0;       // the inline picture's

    TextPiece() = default;
    ~TextPiece();
    TextPiece(const TextPiece&) = delete;
    TextPiece& operator=(const TextPiece&) = delete;
    // The piece's picture on the open renderer; null when there is none.
    SDL_Texture* Texture();
};

struct TextLine {
    int firstPiece = 0, pieceCount = 0;
    int x = 0;       // alignment offset within the box
    int width = 0;
    int height = 0;  // the tallest font's line skip
};

class TextLayout {
public:
    enum EAlign { kLeft, kCenter, kRight };

    // `wrapWidth` 0 or less: lines break only at line breaks.
    TextLayout(const std::vector<TextSpan>& spans, const FontFace& face, int baseSize, int wrapWidth, EAlign align);

    const std::vector<TextLine>& Lines() const { return lines_; }
    TextPiece& Piece(int index) { return *pieces_[static_cast<size_t>(index)]; }
    // Line skip of the graphic's own font: the height of an empty line.
    int BaseLineHeight() const { return baseLineHeight_; }
    // The laid-out text with lines at their natural heights, from the box's
    // top-left.
    TRect Bounds() const { return bounds_; }

private:
    struct Atom;
    static std::vector<Atom> Runs(const std::vector<Atom>& line);
    static int Width(const std::vector<Atom>& line);
    void Place(const std::vector<Atom>& atoms, int wrapWidth);
    void AddPiece(const Atom& atom, int x);
    void EndLine();
    void Finish(int wrapWidth, EAlign align);

    std::vector<std::unique_ptr<TextPiece>> pieces_;
    std::vector<TextLine> lines_;
    int baseLineHeight_ = 0;
    TTF_Font* baseFont_ = nullptr;
    TRect bounds_;
};
