#pragma once
// A three-state picture button (normal, hover, pressed) with a text label, a
// hover sound and a click sound, greyed while it refuses: the scene's hint
// button. It is drawn and
// fed mouse events by the window that owns it.
#include "framework/audio/Sound.h"
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"
#include "framework/render/DrawSpec.h"
#include "framework/render/Sprite.h"
#include "framework/render/TextGraphic.h"

class ImageButton {
public:
    ImageButton() = default;
    ~ImageButton();
    ImageButton(const ImageButton&) = delete;
    ImageButton& operator=(const ImageButton&) = delete;

    void Setup(const str& normal, const str& pressed, const str& hover, const TVec2& position, const str& labelId);
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }
    // A refusing button (a hint button with the bank empty) is drawn greyed,
    // does not light up, and answers a click with a short refusal sound
    // instead of a click.
    void SetRefusing(bool refusing);
    bool IsRefusing() const { return refusing_; }
    // True when the press lands on the button (even while disabled).
    bool OnMouseDown(const TPoint& point);
    // True on a click: pressed, enabled, and released over the button.
    bool OnMouseUp(const TPoint& point);
    void OnMouseMove(const TPoint& point);
    void Draw();

    // The point lies on the button's picture.
    bool Covers(const TPoint& point) const { return Hits(current_, point); }
    bool IsPressed() const { return current_ && current_ == pressed_; }
    bool IsHovered() const { return current_ && current_ == hover_; }

private:
    bool Hits(const TSpriteRef& sprite, const TPoint& point) const;

    TSpriteRef normal_, pressed_, hover_;
    TSpriteRef current_;
    TDrawSpec transform_ = MakeDrawSpec(TVec2(662, 507));
    bool enabled_ = true;
    bool refusing_ = false;
    TTextGraphic* label_ = nullptr;
    TSoundRef hoverSound_, clickSound_, refusedSound_;
};
