/*
 * Runs a pad's light cycle and draws it. Light starts the tone and the timer, Tick carries the pad
 * from Lit through Gap to Idle and reports the end, and Draw shows the overlay while the pad is
 * Lit. All of these share timer_, the seconds spent in the current state. The rings turn through
 * Update, whatever the state.
 */
#include "minigames/SimonPad.h"

#include "framework/render/DrawSpec.h"
#include "framework/render/Texture.h"

#include <cmath>

namespace {
TSpriteRef spriteOf(const str& picture) { return TSprite::Create(0, TTexture::Get(picture, 0)); }

void drawTurned(const TSpriteRef& sprite, float x, float y, float angle) {
    if (sprite && sprite->GetTexture()) sprite->GetTexture()->DrawSprite(x, y, 1, 1, angle, 0);
}
}  // namespace

void SimonPad::Load(const str& normal, const str& active, const str& clockwise, const str& anticlockwise,
                    const str& sound, float x, float y, float x1, float y1) {
    normal_ = spriteOf(normal);
    active_ = spriteOf(active);
    clockwise_ = spriteOf(clockwise);
    anticlockwise_ = spriteOf(anticlockwise);
    sound_ = TSound::Get(sound, false, TSound::kEffectsType);
    soundLength_ = sound_->GetSoundLength();
    x_ = x;
    y_ = y;
    x1_ = x1;
    y1_ = y1;
    clockwiseAngle_ = 0;
    anticlockwiseAngle_ = 0;
}

void SimonPad::Update(int ms) {
    clockwiseAngle_ += ms * kClockwiseSpeed;
    anticlockwiseAngle_ -= ms * kAnticlockwiseSpeed;
}

// Lighting a pad that is already lit or in its gap starts the cycle over, so the earlier light
// never reports its end.
void SimonPad::Light() {
    timer_ = 0;
    state_ = PadState::Lit;
    if (sound_) sound_->Play(false);
}

bool SimonPad::Tick(int ms) {
    if (state_ == PadState::Idle) return false;
    timer_ += ms / 1000.0f;
    if (state_ == PadState::Lit) {
        if (timer_ >= soundLength_) {
            state_ = PadState::Gap;
            if (sound_) sound_->Pause(true);
            // The gap is timed from zero; with the tone's time kept, a tone longer than half a
            // second would end the gap at the next tick.
            timer_ = 0;
        }
        return false;
    }
    if (timer_ < kGapSeconds) return false;
    state_ = PadState::Idle;
    return true;
}

bool SimonPad::HitTest(const TPoint& point) const {
    return normal_ && normal_->HitTest(point, MakeDrawSpec(TVec2(x_, y_), 1, 1, 0), 1, -1);
}

float SimonPad::LightOpacity(float timer, float soundLength) {
    // A pad without a tone has no glow to show.
    if (soundLength <= 0) return 0;
    // A triangle over the tone: for a length of 2 s it gives 0 at the start, 1 at 1 s and 0.5 at
    // 1.5 s.
    return 1 - std::fabs(2 * timer - soundLength) / soundLength;
}

void SimonPad::Draw() {
    if (normal_ && normal_->GetTexture()) normal_->GetTexture()->DrawSprite(x_, y_, 1, 1, 0, 0);
    drawTurned(clockwise_, x_, y_, clockwiseAngle_);
    drawTurned(anticlockwise_, x_, y_, anticlockwiseAngle_);
    if (state_ == PadState::Lit && active_ && active_->GetTexture()) {
        active_->GetTexture()->DrawSprite(x1_, y1_, LightOpacity(timer_, soundLength_), 1, 0, 0);
    }
}
