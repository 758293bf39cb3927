/*
 * Keeps a picture's place and advances its two timed effects by the milliseconds the caller passes
 * in. MarkFound starts the found animation, repeated TickFound calls carry it to kGone, and
 * HitTest refuses the object as soon as it is marked. The glow has its own timer, so it runs
 * independently of the found state.
 */
#include "gamekit/SceneObject.h"

#include "framework/core/Mat3.h"
#include "framework/render/Renderer.h"
#include "framework/render/Texture.h"

#include <cstdlib>

namespace {
int alphaThreshold = 150;
}

void SceneObject::SetAlphaThreshold(int value) { alphaThreshold = value; }

float SceneObject::FoundScale(int foundTime) {
    // The time folds into one 500 ms period: 125 ms gives 1.25, 250 ms the peak of 1.5, and 400 ms
    // gives v = 100 and so 1.2.
    const int t = foundTime % 500;
    const int v = t < 250 ? t : 500 - t;
    return v * 0.5f / 250 + 1;
}

float SceneObject::GlowScale(int glowTime) {
    // The glow begins at its largest: 0 ms gives 1.3, 500 ms gives 1 and 750 ms gives 1.15.
    const int a = std::abs(500 - glowTime % 1000);
    return a / 500.0f * 0.3f + 1;
}

void SceneObject::Reset() {
    state_ = kShown;
    found_ = false;
    scale_ = 1;
    foundTime_ = 0;
    glowing_ = false;
    glowTime_ = 0;
    listed_ = false;
    if (sprite_) sprite_->SetMatrix(TMat3::Identity());
}

void SceneObject::Load(const str& file) { sprite_ = TSprite::Create(0, TTexture::Get(file, 0)); }

bool SceneObject::LoadDeferred() {
    if (deferredFile_.empty()) return false;
    Load(deferredFile_);
    // Clearing the name is what makes the next call return false instead of loading again.
    deferredFile_ = str();
    return true;
}

void SceneObject::SetPosition(float x, float y) { transform_ = MakeDrawSpec(TVec2(x, y)); }

void SceneObject::MarkFound() {
    found_ = true;
    state_ = kFoundAnimation;
}

bool SceneObject::TickFound(int ms) {
    if (sprite_) sprite_->SetMatrix(TMat3::Identity());
    // The end is tested before ms is added, so the tick that reaches 1000 ms still returns false
    // and the following one ends the animation.
    if (foundTime_ >= kFoundDuration) {
        state_ = kGone;
        foundTime_ = 0;
        return true;
    }
    foundTime_ += ms;
    scale_ = FoundScale(foundTime_);
    if (sprite_) sprite_->SetMatrix(TMat3::Scaling(scale_, scale_));
    return false;
}

void SceneObject::StartGlow() {
    glowTime_ = 0;
    glowing_ = true;
}

void SceneObject::StopGlow() {
    glowTime_ = 0;
    glowing_ = false;
}

void SceneObject::TickGlow(int ms) {
    if (!glowing_) return;
    glowTime_ += ms;
    if (glowTime_ > kGlowDuration) StopGlow();
}

bool SceneObject::HitTest(const TPoint& point) const {
    if (found_ || state_ == kGone || !sprite_) return false;
    return sprite_->HitTest(point, transform_, alphaThreshold, -1);
}

// Relies on Draw having checked sprite_. The blend mode must go back to normal, or the picture
// drawn next would be added to the screen too.
void SceneObject::DrawGlow() {
    TRenderer* renderer = TRenderer::GetInstance();
    renderer->SetBlendMode(TRenderer::kBlendAdditive);
    const TVec2 position = GetPosition();
    sprite_->GetTexture()->DrawSprite(position.x, position.y, 1, GlowScale(glowTime_), 0, 0);
    renderer->SetBlendMode(TRenderer::kBlendNormal);
}

void SceneObject::Draw() {
    if (!sprite_) return;
    if (glowing_) DrawGlow();
    sprite_->Draw(transform_, -1);
}
