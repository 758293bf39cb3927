/*
 * Breaks styled spans into lines and works out where each run of text or picture goes. The
 * constructor cuts the spans into atoms, Place fills lines with them greedily, AddPiece and
 * EndLine record each finished line in pieces_ and lines_, and Finish, which needs the final line
 * widths, aligns the lines and computes the bounds. No glyphs are rendered at that stage:
 * TextPiece::Texture renders them when first asked and keeps them until the picture scale changes.
 */
#include "framework/render/TextLayout.h"

#include "framework/render/RenderDevice.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

// The unit of line filling. Its width is that of the atom measured alone, which decides whether a
// word must be broken.
struct TextLayout::Atom {
    enum EKind { kWord, kSpace, kBreak };
    EKind kind = kWord;
    std::string text;
    TextStyle style;
    TTF_Font* font = nullptr;
    int width = 0;
    TTextureRef picture;  // a word that is an inline picture
};

namespace {
int measure(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Byte length of the first `count` UTF-8 characters of `text`.
size_t utf8Prefix(const std::string& text, int count) {
    size_t pos = 0;
    while (pos < text.size() && count > 0) {
        // Bytes of the form 10xxxxxx continue the character before them, so a cut never falls
        // inside one: for "é" (c3 a9) and count 1 the result is 2.
        ++pos;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xc0) == 0x80) ++pos;
        --count;
    }
    return pos;
}
}  // namespace

TextPiece::~TextPiece() {
    device.Release();
    if (surface) SDL_FreeSurface(surface);
}

SDL_Texture* TextPiece::Texture() {
    if (!RenderDevice::Renderer() || !font || text.empty()) return nullptr;
    const int scale = RenderDevice::PictureScale();
    if (surface && madeAt != scale) {
        device.Release();
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    if (!surface) {
        // At scale 2 a 12-point piece is rendered at 24 points with density 2, so an 80-pixel
        // surface still draws 40 logical pixels wide. If the larger font does not open, the
        // measuring font is used with density 1.
        TTF_Font* sharp = scale > 1 && face ? FontLibrary::Open(*face, style.bold, size * scale) : nullptr;
        surface = TTF_RenderUTF8_Blended(sharp ? sharp : font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) return nullptr;
        density = sharp ? scale : 1;
        // Recorded even after that fallback; comparing density with the scale instead would render
        // the text again on every call.
        madeAt = scale;
    }
    return device.Get(surface);
}

TextLayout::TextLayout(const std::vector<TextSpan>& spans, const FontFace& face, int baseSize, int wrapWidth,
                       EAlign align) {
    baseFont_ = FontLibrary::Open(face, false, baseSize);
    if (!baseFont_) return;
    // Only the address is kept, and Texture reads it later, so the face must outlive the layout.
    face_ = &face;
    baseSize_ = baseSize;
    baseLineHeight_ = TTF_FontLineSkip(baseFont_);
    std::vector<Atom> atoms;
    for (const TextSpan& span : spans) {
        TTF_Font* font = FontLibrary::Open(face, span.style.bold, span.style.size > 0 ? span.style.size : baseSize);
        if (!font) continue;
        if (!span.picture.empty()) {
            Atom atom;
            atom.style = span.style;
            atom.font = font;
            atom.picture = TTexture::Get(span.picture);
            // The height test also guards the division below. With letters 20 high, a 64 by 32
            // picture becomes 40 wide.
            if (atom.picture->IsEmpty() || atom.picture->GetHeight() <= 0) continue;
            atom.width = static_cast<int>(std::lround(static_cast<double>(TTF_FontHeight(font)) *
                                                      atom.picture->GetWidth() / atom.picture->GetHeight()));
            atoms.push_back(std::move(atom));
            continue;
        }
        const std::string& text = span.text;
        size_t pos = 0;
        while (pos < text.size()) {
            Atom atom;
            atom.style = span.style;
            atom.font = font;
            const char c = text[pos];
            if (c == '\n') {
                atom.kind = Atom::kBreak;
                ++pos;
            } else if (c == '\r') {
                // A carriage return is skipped, so "\r\n" makes a single break.
                ++pos;
                continue;
            } else if (c == ' ' || c == '\t') {
                atom.kind = Atom::kSpace;
                while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
                    atom.text += ' ';
                    ++pos;
                }
            } else {
                // A word atom also ends where its span ends; Place joins word atoms with no space
                // between them, so a style change inside a word is not a place to wrap.
                const size_t end = text.find_first_of(" \t\r\n", pos);
                atom.text = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
                pos = end == std::string::npos ? text.size() : end;
            }
            atom.width = measure(font, atom.text);
            atoms.push_back(std::move(atom));
        }
    }
    Place(atoms, wrapWidth);
    Finish(wrapWidth, align);
}

// Runs of one font and style on a line become one piece each.
std::vector<TextLayout::Atom> TextLayout::Runs(const std::vector<Atom>& line) {
    std::vector<Atom> runs;
    for (const Atom& atom : line) {
        if (!runs.empty() && !runs.back().picture && !atom.picture && runs.back().font == atom.font &&
            runs.back().style == atom.style) {
            // The run keeps its first atom's width, so its text must be measured again, as Width
            // and AddPiece do.
            runs.back().text += atom.text;
        } else {
            runs.push_back(atom);
        }
    }
    return runs;
}

// A line's width is measured run by run, each run as a whole: a font's words
// measured one by one leave out the side bearings between them, and a line
// filled by their sum would be drawn wider than the box it was wrapped to.
int TextLayout::Width(const std::vector<Atom>& line) {
    int width = 0;
    for (const Atom& run : Runs(line)) width += run.picture ? run.width : measure(run.font, run.text);
    return width;
}

// Atoms of a word collect in `word` until a space, a break or the end; flushWord then puts them on
// the current line or starts a new one.
void TextLayout::Place(const std::vector<Atom>& atoms, int wrapWidth) {
    // Atoms of the line being filled, and its measured width.
    std::vector<Atom> line;
    std::vector<const Atom*> word;
    int x = 0;
    bool lineHasWord = false;
    // Set when the line began by wrapping: spaces before its first word are then dropped, while
    // after a real line break they stay as indentation.
    bool softStart = false;

    auto endLine = [&](bool soft) {
        while (!line.empty() && line.back().kind == Atom::kSpace) line.pop_back();
        lines_.push_back(TextLine());
        lines_.back().firstPiece = static_cast<int>(pieces_.size());
        int start = 0;
        for (const Atom& run : Runs(line)) {
            AddPiece(run, start);
            start += pieces_.back()->width;
        }
        EndLine();
        line.clear();
        x = 0;
        lineHasWord = false;
        softStart = soft;
    };
    auto append = [&](const Atom& atom) {
        line.push_back(atom);
        x = Width(line);
    };
    auto flushWord = [&]() {
        if (word.empty()) return;
        int width = 0;
        for (const Atom* a : word) width += a->width;
        // An empty line is not wrapped, which would only leave a blank line above the word.
        if (wrapWidth > 0 && !line.empty()) {
            std::vector<Atom> candidate = line;
            for (const Atom* a : word) candidate.push_back(*a);
            if (Width(candidate) > wrapWidth) endLine(true);
        }
        if (wrapWidth > 0 && width > wrapWidth) {
            // A word wider than the box is broken between characters.
            for (const Atom* a : word) {
                if (a->picture) {
                    if (x > 0 && x + a->width > wrapWidth) endLine(true);
                    append(*a);
                    continue;
                }
                std::string rest = a->text;
                while (!rest.empty()) {
                    int extent = 0, count = 0;
                    TTF_MeasureUTF8(a->font, rest.c_str(), std::max(wrapWidth - x, 0), &extent, &count);
                    // An empty line takes at least one character, so a box narrower than a glyph
                    // cannot stall the loop.
                    if (count <= 0 && line.empty()) count = 1;
                    if (count <= 0) {
                        endLine(true);
                        continue;
                    }
                    const size_t bytes = utf8Prefix(rest, count);
                    Atom part = *a;
                    part.text = rest.substr(0, bytes);
                    part.width = measure(a->font, part.text);
                    append(part);
                    rest.erase(0, bytes);
                    if (!rest.empty()) endLine(true);
                }
            }
        } else {
            for (const Atom* a : word) append(*a);
        }
        lineHasWord = true;
        word.clear();
    };

    for (const Atom& atom : atoms) {
        switch (atom.kind) {
            case Atom::kWord:
                word.push_back(&atom);
                break;
            case Atom::kSpace:
                flushWord();
                // A space may pass the wrap width; the next word then wraps and endLine strips the
                // space.
                if (!softStart || lineHasWord) append(atom);
                break;
            case Atom::kBreak:
                flushWord();
                endLine(false);
                break;
        }
    }
    flushWord();
    // Empty text still gives one line, but a final line break adds no blank line after it.
    if (!line.empty() || lines_.empty()) endLine(false);
}

void TextLayout::AddPiece(const Atom& atom, int x) {
    auto piece = std::make_unique<TextPiece>();
    piece->text = atom.text;
    piece->style = atom.style;
    piece->font = atom.font;
    piece->face = face_;
    piece->size = atom.style.size > 0 ? atom.style.size : baseSize_;
    piece->x = x;
    piece->picture = atom.picture;
    piece->width = atom.picture ? atom.width : measure(atom.font, atom.text);
    if (atom.picture) piece->height = TTF_FontHeight(atom.font);
    pieces_.push_back(std::move(piece));
}

void TextLayout::EndLine() {
    TextLine& line = lines_.back();
    line.pieceCount = static_cast<int>(pieces_.size()) - line.firstPiece;
    int ascent = 0;
    line.height = 0;
    for (int i = line.firstPiece; i < line.firstPiece + line.pieceCount; ++i) {
        ascent = std::max(ascent, TTF_FontAscent(pieces_[i]->font));
        line.height = std::max(line.height, TTF_FontLineSkip(pieces_[i]->font));
        line.width = std::max(line.width, pieces_[i]->x + pieces_[i]->width);
    }
    if (line.pieceCount == 0) line.height = baseLineHeight_;
    for (int i = line.firstPiece; i < line.firstPiece + line.pieceCount; ++i) {
        // With ascents of 20 and 12 on one line the smaller piece starts 8 lower, so both share a
        // baseline.
        pieces_[i]->top = ascent - TTF_FontAscent(pieces_[i]->font);
    }
}

void TextLayout::Finish(int wrapWidth, EAlign align) {
    int left = 0, right = 0, bottom = 0;
    bool any = false;
    for (TextLine& line : lines_) {
        // In a box 200 wide, a line of 150 starts at 25 when centred and at 50 when right-aligned.
        if (wrapWidth > 0 && align == kCenter) line.x = (wrapWidth - line.width) / 2;
        if (wrapWidth > 0 && align == kRight) line.x = wrapWidth - line.width;
        // Lines without width add height but do not stretch the bounds sideways: centred, an empty
        // one would sit at half the box width.
        if (line.width > 0) {
            left = any ? std::min(left, line.x) : line.x;
            right = any ? std::max(right, line.x + line.width) : line.x + line.width;
            any = true;
        }
        bottom += line.height;
    }
    bounds_ = TRect(left, 0, right, bottom);
}
