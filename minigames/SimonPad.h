#pragma once
// One pad of the Simon board: a cabochon at rest, its lit overlay, two rings
// that turn slowly in opposite directions, and the tone it plays. A lit pad
// glows for as long as its tone lasts, then rests dark for half a second
// before it counts as done.
#include "framework/audio/Sound.h"
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"
#include "framework/render/Sprite.h"

enum class PadState { Idle = 0, Lit = 1, Gap = 2 };

class SimonPad {
public:
    static constexpr float kGapSeconds = 0.5f;
    static constexpr float kClockwiseSpeed = 0.0009f;      // radians per millisecond
    static constexpr float kAnticlockwiseSpeed = 0.0005f;  // radians per millisecond

    void Load(const str& normal, const str& active, const str& clockwise, const str& anticlockwise,
              const str& sound, float x, float y, float x1, float y1);
    // Turns the rings.
    void Update(int ms);
    // Lights the pad from the start of its tone.
    void Light();
    // True once, when the dark rest after the light ends.
    bool Tick(int ms);
    bool HitTest(const TPoint& point) const;
    void Draw();

    PadState GetState() const { return state_; }
    void SetIdle() { state_ = PadState::Idle; }
    TVec2 GetCentre() const { return TVec2(x_, y_); }
    float GetSoundLength() const { return soundLength_; }
    float GetTimer() const { return timer_; }
    float GetClockwiseAngle() const { return clockwiseAngle_; }
    float GetAnticlockwiseAngle() const { return anticlockwiseAngle_; }
    // Opacity of the lit overlay: rises over the first half of the tone and
    // falls over the second.
    static float LightOpacity(float timer, float soundLength);

private:
    PadState state_ = PadState::Idle;
    TSpriteRef normal_, active_, clockwise_, anticlockwise_;
    float x_ = 0, y_ = 0, x1_ = 0, y1_ = 0;
    TSoundRef sound_;
    float soundLength_ = 0;
    float timer_ = 0;
    float clockwiseAngle_ = 0;
    float anticlockwiseAngle_ = 0;
};
