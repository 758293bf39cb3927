#pragma once
// A horizontal slider with a value from 0 to 1. Pressing and dragging moves
// the knob, and so do the left and right keys while it has the key focus
// (a twentieth of the track a press); each change the player makes sends a TMessage::kSliderChanged
// naming the slider up the parent chain.
//
// Style keys: "value" (initial, 0 to 1), pictures "track" (centred) and
// "knob"; without pictures it draws a rounded track and knob.
#include "framework/window/Picture.h"
#include "framework/window/WindowClass.h"

class TSlider : public TWindow {
public:
    WINDOW_CLASS(TSlider, TWindow)
    void Init(TWindowStyle& style) override;
    void Draw() override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseUp(const TPoint& point) override;
    bool OnMouseMove(const TPoint& point) override;
    bool OnKeyDown(char key, unsigned flags) override;
    bool TakesKeyFocus() const override { return true; }

    // Clamped to 0..1; with `notify` a change sends the message.
    void SetValue(float value, bool notify);
    float GetValue() const { return value_; }
    bool IsDragging() const { return dragging_; }

private:
    int KnobWidth();
    void FollowMouse(const TPoint& point);

    float value_ = 0;
    bool dragging_ = false;
    TPicture track_;
    TPicture knob_;
};
