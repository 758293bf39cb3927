#include "hiddenobject/BackGroundParallax.h"

#include "framework/render/Renderer.h"

#include <cmath>
#include <vector>

void BackGroundParallax::Load(const str& textureName) { texture_ = TTexture::Get(textureName, 0); }

void BackGroundParallax::Update(int ms) { offset_ = offset_ + speed_ * static_cast<unsigned>(ms) / 10; }

// Only the fractional part counts, and it is taken in one step: subtracting
// 1 at a time never ends for an offset beyond a float's precision. A whole
// offset wraps to 1, the picture's own place.
void BackGroundParallax::WrapOffset() {
    if (!std::isfinite(offset_)) {
        offset_ = 0;
        return;
    }
    if (offset_ <= 1) return;
    const float fraction = offset_ - std::floor(offset_);
    offset_ = fraction == 0 ? 1 : fraction;
}

// The picture stretched over the screen, moved left by the offset's share of
// a picture width, and a second copy after it filling the rest: the same as a
// repeating texture, drawn as two plain copies, which the software renderer
// draws at every picture scale without its triangle code.
void BackGroundParallax::Draw() {
    WrapOffset();
    if (!texture_ || texture_->IsEmpty()) return;
    constexpr float kWidth = 800, kHeight = 600;
    const float shift = (offset_ - std::floor(offset_)) * kWidth;
    const TColor white(1, 1, 1, 1);
    const std::vector<TPictureCopy> copies = {{-shift, 0, kWidth, kHeight, white},
                                              {kWidth - shift, 0, kWidth, kHeight, white}};
    TRenderer* renderer = TRenderer::GetInstance();
    renderer->SetTexture(texture_);
    renderer->DrawCopies(copies);
    renderer->SetTexture(TTextureRef());
}
