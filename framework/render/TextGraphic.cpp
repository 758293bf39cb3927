/*
 * Draws wrapped and aligned text, with pictures inside the lines, from layouts that each graphic
 * keeps. The Draw overloads choose a wrap width, fetch the matching layout through Layout and pass
 * it to DrawLines, which places, fades and copies the pieces and logs each line's width. Text and
 * wrap width select a layout, while colour, scroll, pitch and edge fade are applied during drawing
 * and can change without a new one.
 */
#include "framework/render/TextGraphic.h"

#include "framework/render/BlendMode.h"
#include "framework/render/Display.h"
#include "framework/render/FramePrefixCache.h"
#include "framework/render/RenderDevice.h"
#include "framework/render/Renderer.h"
#include "framework/render/TextFitLog.h"
#include "framework/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>

namespace {
// Layouts kept per graphic: the game sets a handful of texts into one graphic
// every frame (a list of names, labels and their values), so each of them
// stays laid out and rendered.
constexpr size_t kKeptLayouts = 32;

struct KeptLayout {
    std::string text;
    int wrapWidth;
    std::unique_ptr<TextLayout> layout;
};
}  // namespace

struct TTextGraphic::Impl {
    str text;
    int width = 0, height = 0, flags = 0, size = 0;
    // Borrowed from the FontLibrary and not freed here.
    const FontFace* face = nullptr;
    TColor color;
    // Counted in lines, not pixels, and may be a fraction.
    float scroll = 0;
    int pitch = 0;
    int edgeFade = 0;
    std::list<KeptLayout> layouts;  // most recently used first

    TextLayout& Layout(int wrapWidth) {
        for (auto it = layouts.begin(); it != layouts.end(); ++it) {
            // Text and wrap width are enough as the key because flags, face and size are set once
            // in Create. A setter for one of those would have to clear the kept layouts.
            if (it->wrapWidth == wrapWidth && it->text == text.std()) {
                // Splicing moves the list node without copying it, so references to its layout
                // stay valid.
                if (it != layouts.begin()) layouts.splice(layouts.begin(), layouts, it);
                return *layouts.front().layout;
            }
        }
        // Centring wins when both flags are set.
        const TextLayout::EAlign align = (flags & kCenter) ? TextLayout::kCenter
                                         : (flags & kRight) ? TextLayout::kRight
                                                            : TextLayout::kLeft;
        auto layout = std::make_unique<TextLayout>(TextMarkup::Parse(text.std(), (flags & kMarkup) != 0), *face, size,
                                                   wrapWidth, align);
        layouts.push_front({text.std(), wrapWidth, std::move(layout)});
        // The new entry is at the front, so the one dropped is the least recently used, never the
        // one about to be returned.
        if (layouts.size() > kKeptLayouts) layouts.pop_back();
        return *layouts.front().layout;
    }

    // An inline picture with its top-left at (left, top), at its piece's
    // height enlarged by `scale`.
    void DrawPicture(const TextPiece& piece, int left, int top, float alpha, float scale) {
        const float height = piece.height * scale;
        // A factor on the picture's own height: a piece 20 high at scale 1.5 with a picture 60
        // high gives 30 / 60 = 0.5.
        const float size = height / static_cast<float>(piece.picture->GetHeight());
        const TColor& c = piece.style.hasColor ? piece.style.color : color;
        // The position handed over is the middle of the piece, hence the halves.
        piece.picture->DrawSprite(left + piece.width * scale / 2, top + height / 2, c.a * alpha, size);
    }

    // Lines from (x, y), `pitch` apart (0: each line's own height), enlarged
    // by `scale` from (x, y); only those meeting the rows from `top` to
    // `bottom` are drawn, and logged against the width `box` they were set in.
    void DrawLines(TextLayout& layout, int box, int x, int y, int pitch, float alpha, int top, int bottom,
                   float scale = 1) {
        SDL_Renderer* renderer = RenderDevice::Renderer();
        if (!renderer) return;
        // Without a pitch a scroll step is the base line height, even where single lines are
        // taller.
        const int scrollPitch = pitch > 0 ? pitch : layout.BaseLineHeight();
        // Scrolling by 1.5 lines of 20 starts the first line at -30.
        int lineTop = -static_cast<int>(std::lround(scroll * scrollPitch));
        const auto scaled = [scale](int offset) { return static_cast<int>(std::lround(offset * scale)); };
        const SDL_BlendMode blend = ToSdlBlend(TRenderer::GetInstance()->GetBlendMode(), false);
        for (const TextLine& line : layout.Lines()) {
            const int height = pitch > 0 ? pitch : line.height;
            // Lines run downwards, so the first one starting at or below `bottom` ends the
            // drawing.
            if (y + scaled(lineTop) >= bottom) break;
            // The line's own height counts here, not the pitch, so a tall line still shows while
            // any part of it reaches below `top`.
            if (y + scaled(lineTop + line.height) > top) {
                float lineAlpha = alpha;
                if (edgeFade > 0 && bottom > top) {
                    const int middle = y + scaled(lineTop + line.height / 2);
                    // Distance from the line's middle to the nearer edge: with a fade of 20, a
                    // middle 5 pixels inside gives a quarter of the alpha. A middle outside the
                    // rows gives a negative value, clamped to 0.
                    const float room = static_cast<float>(std::min(middle - top, bottom - middle));
                    lineAlpha *= std::clamp(room / edgeFade, 0.0f, 1.0f);
                }
                TextFit fit;
                int coveredLeft = 0, coveredRight = 0;
                // Widens the span covered so far, in unscaled layout pixels. A width of 0 means
                // nothing is covered yet, so the first piece sets the left edge instead of being
                // compared with the initial 0.
                const auto cover = [&](int left, int width) {
                    coveredLeft = fit.width == 0 ? left : std::min(coveredLeft, left);
                    coveredRight = std::max(coveredRight, left + width);
                    fit.width = coveredRight - coveredLeft;
                };
                for (int i = line.firstPiece; i < line.firstPiece + line.pieceCount; ++i) {
                    TextPiece& piece = layout.Piece(i);
                    if (piece.picture) {
                        cover(line.x + piece.x, piece.width);
                        DrawPicture(piece, x + scaled(line.x + piece.x), y + scaled(lineTop + piece.top),
                                    lineAlpha, scale);
                        continue;
                    }
                    SDL_Texture* texture = piece.Texture();
                    // A piece without a texture is neither drawn nor logged.
                    if (!texture) continue;
                    fit.text += piece.text;
                    // The width it was measured at: the same at every picture scale.
                    cover(line.x + piece.x, piece.density == 1 ? piece.surface->w : piece.width);
                    // A colour from the markup replaces the graphic's, including its opacity.
                    const TColor& c = piece.style.hasColor ? piece.style.color : color;
                    const Uint8 a = ToByte(c.a * lineAlpha);
                    // Tested after the piece went into `fit`, so a line faded out completely is
                    // still logged.
                    if (a == 0) continue;
                    piece.device.Apply(texture, ToByte(c.r), ToByte(c.g), ToByte(c.b), a, blend);
                    const int left = line.x + piece.x, pieceTop = lineTop + piece.top;
                    if (piece.density > 1) {
                        // The sharp picture at its own size, halved: no glyph is stretched.
                        const SDL_FRect dst = {static_cast<float>(x + scaled(left)),
                                               static_cast<float>(y + scaled(pieceTop)), piece.DrawnWidth() * scale,
                                               piece.DrawnHeight() * scale};
                        SDL_RenderCopyF(renderer, texture, nullptr, &dst);
                        continue;
                    }
                    // Both edges are scaled and rounded, and the size is their difference, so
                    // adjoining pieces meet: offsets 10 to 13 at scale 1.5 become 15 to 20, and a
                    // piece at 13 starts at 20.
                    const SDL_Rect dst = {x + scaled(left), y + scaled(pieceTop),
                                          scaled(left + piece.surface->w) - scaled(left),
                                          scaled(pieceTop + piece.surface->h) - scaled(pieceTop)};
                    if (dst.w <= 0 || dst.h <= 0) continue;
                    SDL_RenderCopy(renderer, texture, nullptr, &dst);
                }
                if (fit.width > 0) {
                    fit.box = box;
                    TextFitLog::Record(std::move(fit));
                }
            }
            // Lines skipped above `top` advance the position too. It stays unscaled, so rounding
            // errors do not build up from line to line.
            lineTop += height;
        }
    }
};

// The caller owns the result and releases it with Destroy.
TTextGraphic* TTextGraphic::Create(const str& text, int width, int height, int flags, const str& font, int size,
                                   const TColor& color) {
    TTextGraphic* graphic = new TTextGraphic();
    graphic->impl_ = new Impl();
    Impl& impl = *graphic->impl_;
    impl.text = text;
    impl.width = width;
    impl.height = height;
    impl.flags = flags;
    // Only the address is kept, so the face must outlive the graphic.
    impl.face = &FontLibrary::Face(font);
    // A size of zero or less becomes 16.
    impl.size = size > 0 ? size : 16;
    impl.color = color;
    return graphic;
}

void TTextGraphic::Destroy(TTextGraphic* graphic) { delete graphic; }

TTextGraphic::~TTextGraphic() { delete impl_; }

void TTextGraphic::SetText(const str& text) { impl_->text = text; }
const str& TTextGraphic::GetText() const { return impl_->text; }
void TTextGraphic::SetColor(const TColor& color) { impl_->color = color; }
void TTextGraphic::SetVerticalScroll(float lines) { impl_->scroll = lines; }
void TTextGraphic::SetLinePitch(int pixels) { impl_->pitch = pixels > 0 ? pixels : 0; }
void TTextGraphic::SetEdgeFade(int pixels) { impl_->edgeFade = pixels > 0 ? pixels : 0; }

// The line distance is `lineHeight`, not the one given to SetLinePitch; 0 uses each line's own
// height. Rows from 0 to the display's height are drawn.
void TTextGraphic::Draw(const TPoint& position, int lineHeight, float alpha, int, float scale, TTextureRef) {
    FramePrefixCache::Get().Flush();
    if (scale <= 0) return;
    TextLayout& layout = impl_->Layout(impl_->width);
    impl_->DrawLines(layout, impl_->width, position.x, position.y, lineHeight, alpha, 0,
                     TDisplay::GetInstance()->GetHeight(), scale);
}

void TTextGraphic::Draw(const TRect& rect, float alpha, int, float, TTextureRef) {
    FramePrefixCache::Get().Flush();
    // A rectangle without width or height only places the text: it wraps at
    // the graphic's width and is not clipped.
    const bool box = rect.Width() > 0 && rect.Height() > 0;
    // A rectangle 300 wide and 0 high still wraps at 300, though unclipped; the graphic's width
    // serves only when the rectangle has none.
    const int wrapWidth = rect.Width() > 0 ? rect.Width() : impl_->width;
    TextLayout& layout = impl_->Layout(wrapWidth);
    SDL_Renderer* renderer = RenderDevice::Renderer();
    if (!renderer) return;
    if (!box) {
        impl_->DrawLines(layout, wrapWidth, rect.left, rect.top, impl_->pitch, alpha, 0,
                         TDisplay::GetInstance()->GetHeight());
        return;
    }
    SDL_Rect previous;
    // SDL reports an empty rectangle while clipping is off, so the flag is kept as well: restoring
    // then needs null, which switches clipping off.
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    SDL_RenderGetClipRect(renderer, &previous);
    const SDL_Rect clip = {rect.left, rect.top, rect.Width(), rect.Height()};
    // This replaces the caller's clip instead of narrowing it, until the old one is put back
    // below.
    SDL_RenderSetClipRect(renderer, &clip);
    impl_->DrawLines(layout, wrapWidth, rect.left, rect.top, impl_->pitch, alpha, rect.top, rect.bottom);
    SDL_RenderSetClipRect(renderer, clipped ? &previous : nullptr);
}

void TTextGraphic::GetTextBounds(TRect& rect, int) {
    TextLayout& layout = impl_->Layout(impl_->width);
    rect = layout.Bounds();
    // With a set pitch the height is lines times pitch, as DrawLines spaces them: three lines at
    // 20 give 60.
    if (impl_->pitch > 0) rect.bottom = rect.top + impl_->pitch * static_cast<int>(layout.Lines().size());
}

// Lays the text out if no kept layout matches; the set pitch has no effect on the result.
int TTextGraphic::GetLineHeight() { return impl_->Layout(impl_->width).BaseLineHeight(); }
