/*
 * Draws a texture under a sprite's own matrix combined with a draw spec, and answers which points
 * and which rectangle it covers. Draw, HitTest and GetRect all use GetTransform, so a change to
 * the order of the matrices reaches the three together. The latter two place the picture's centre
 * at the origin.
 */
#include "framework/render/Sprite.h"

#include "framework/render/PictureDrawer.h"
#include "framework/render/TextureImpl.h"

#include <algorithm>
#include <cmath>

TSpriteRef TSprite::Create(int, TTextureRef texture) {
    TSpriteRef sprite(new TSprite);
    sprite->texture_ = texture;
    return sprite;
}

TMat3 TSprite::GetTransform(const TDrawSpec& spec) const { return spec.GetTransform() * matrix_; }

void TSprite::Draw(const TDrawSpec& spec, int) {
    if (!texture_) return;
    PictureDrawer::Draw(*texture_->GetImpl(), GetTransform(spec), spec.alpha, spec.tint, spec.blendMode);
}

bool TSprite::HitTest(const TPoint& point, const TDrawSpec& spec, int alphaThreshold, int) const {
    if (!texture_ || texture_->IsEmpty()) return false;
    TMat3 inverse;
    // A transform that cannot be undone, such as one with zero scale, counts as not hit.
    if (!GetTransform(spec).Invert(inverse)) return false;
    const TVec2 local = inverse.Transform(TVec2(static_cast<float>(point.x), static_cast<float>(point.y)));
    // Adding half the size moves the origin from the centre to the top-left corner: at width 100,
    // local x -50 is column 0. Rounding down keeps -0.3 out of column 0.
    const int x = static_cast<int>(std::floor(local.x + texture_->GetWidth() * 0.5f));
    const int y = static_cast<int>(std::floor(local.y + texture_->GetHeight() * 0.5f));
    if (x < 0 || y < 0 || x >= texture_->GetWidth() || y >= texture_->GetHeight()) return false;
    // A threshold of 0 or less acts as 1, so fully clear pixels do not count.
    return texture_->GetAlphaAt(x, y) >= std::max(alphaThreshold, 1);
}

TRect TSprite::GetRect(const TDrawSpec& spec, int) const {
    const TMat3 m = GetTransform(spec);
    const float hw = texture_ ? texture_->GetWidth() * 0.5f : 0, hh = texture_ ? texture_->GetHeight() * 0.5f : 0;
    const TVec2 corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    for (const TVec2& c : corners) {
        const TVec2 p = m.Transform(c);
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    return TRect(static_cast<int>(std::floor(left + 0.5f)), static_cast<int>(std::floor(top + 0.5f)),
                 static_cast<int>(std::floor(right + 0.5f)), static_cast<int>(std::floor(bottom + 0.5f)));
}
