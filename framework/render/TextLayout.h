#pragma once
// Styled text set into lines: wrapped at a width, aligned, measured with the
// fonts at their point sizes in logical pixels. Each piece (a run of one
// style on one line) renders its picture once and keeps it, so drawing the
// same layout again costs only the copies; at picture scale 2 that picture is
// rendered with the font at twice the size and drawn into the same logical
// box, so that the text is sharp and placed as at scale 1. An inline picture
// is a piece of its own, as high as its font's letters and as wide as its
// proportions make it; one that is missing is left out.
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
    TTF_Font* font = nullptr;  // the font it is measured with
    const FontFace* face = nullptr;
    int size = 0;    // the font's point size
    int x = 0;       // from the line's left edge
    int width = 0;
    int top = 0;     // from the line's top, lining up baselines
    SDL_Surface* surface = nullptr;  // white glyphs, made on first draw
    int density = 1;                 // surface pixels per logical pixel
    int madeAt = 0;                  // the picture scale the surface was made for
    DeviceTexture device;
    TTextureRef picture;  // an inline picture instead of text
    int height = 0;       // the inline picture's

    TextPiece() = default;
    ~TextPiece();
    TextPiece(const TextPiece&) = delete;
    TextPiece& operator=(const TextPiece&) = delete;
    // The piece's picture on the open renderer, made for its picture scale;
    // null when there is none.
    SDL_Texture* Texture();
    // The size of the picture in logical pixels (once Texture gave one).
    float DrawnWidth() const { return static_cast<float>(surface->w) / density; }
    float DrawnHeight() const { return static_cast<float>(surface->h) / density; }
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
    const FontFace* face_ = nullptr;
    int baseSize_ = 0;
    TRect bounds_;
};
