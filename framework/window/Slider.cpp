/*
 * A horizontal slider with a value from 0 to 1, moved by dragging or by the left and right keys.
 * Every change goes through SetValue, which limits it, asks for a redraw and, for changes by the
 * player, posts a message. Dragging turns a mouse position into a value and Draw turns the value
 * back into a knob position, so both must use the same knob width and travel.
 */
#include "framework/window/Slider.h"

#include "framework/core/Event.h"
#include "framework/window/Message.h"
#include "framework/window/WidgetPaint.h"
#include "framework/window/WindowManager.h"
#include "framework/window/WindowStyle.h"

#include <algorithm>

void TSlider::Init(TWindowStyle& style) {
    TWindow::Init(style);
    track_.SetName(style.GetString("track"));
    knob_.SetName(style.GetString("knob"));
    // The starting value is set silently, so building a screen does not look like a move by the
    // player.
    SetValue(style.GetNumber("value", 0), false);
}

void TSlider::SetValue(float value, bool notify) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Compared after limiting, so dragging on past an end sends no more messages.
    if (value == value_) return;
    value_ = value;
    if (TWindowManager* manager = TWindowManager::GetExisting()) manager->InvalidateScreen();
    if (!notify) return;
    TMessage message;
    message.kind = TMessage::kSliderChanged;
    message.windowName = GetName();
    message.window = this;
    // Sent last, so a handler that reads the slider finds the new value.
    PostMessage(message);
}

int TSlider::KnobWidth() {
    const int height = GetWindowRect().Height();
    if (!knob_.GetName().empty()) {
        const int width = knob_.GetWidth();
        if (width > 0) return width;
    }
    // Multiplies before dividing to keep the integer fraction: height 30 gives 18, while height 12
    // gives 7 and is raised to 10.
    return std::max(10, height * 3 / 5);
}

void TSlider::FollowMouse(const TPoint& point) {
    const TRect rect = GetScreenRect();
    const int knob = KnobWidth();
    const int travel = rect.Width() - knob;
    if (travel <= 0) return;
    // Puts the knob's middle under the mouse. In a slider 220 wide with a knob of 20, the travel
    // is 200 and a mouse 110 from the left gives (110 - 10) / 200 = 0.5.
    const float position = static_cast<float>(point.x - rect.left - knob / 2) / static_cast<float>(travel);
    SetValue(position, true);
}

bool TSlider::OnKeyDown(char key, unsigned) {
    constexpr float kKeyStep = 0.05f;
    if (key == TEvent::kLeft) {
        SetValue(value_ - kKeyStep, true);
    } else if (key == TEvent::kRight) {
        SetValue(value_ + kKeyStep, true);
    } else {
        return false;
    }
    // True even at either end of the range, so the arrow does not go on to the modal window and
    // move the focus ring.
    return true;
}

bool TSlider::OnMouseDown(const TPoint& point) {
    dragging_ = true;
    FollowMouse(point);
    // Consuming the press gives this window the capture, so the drag goes on when the mouse leaves
    // it.
    return true;
}

bool TSlider::OnMouseMove(const TPoint& point) {
    // Plain moves over the slider are left to its parents.
    if (!dragging_) return false;
    FollowMouse(point);
    return true;
}

bool TSlider::OnMouseUp(const TPoint&) {
    dragging_ = false;
    return true;
}

void TSlider::Draw() {
    using namespace widget_look;
    TWindow::Draw();
    const TRect rect = GetScreenRect();
    const float alpha = IsEnabled() ? 1 : kDisabledAlpha;
    const int knob = KnobWidth();
    // The reverse of FollowMouse, with 0.5 added to round: value 0.5 and travel 200 put the knob's
    // left edge at 100 and its middle at 110.
    const int knobLeft = rect.left + static_cast<int>(value_ * static_cast<float>(rect.Width() - knob) + 0.5f);
    const TPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    if (!track_.Draw(centre, alpha)) {
        const int thickness = std::max(4, rect.Height() / 4);
        const int top = centre.y - thickness / 2;
        // Drawn from the knob's middle at one end to its middle at the other, so the filled part
        // can stop right under the knob.
        const TRect track(rect.left + knob / 2, top, rect.right - knob / 2, top + thickness);
        DrawPanel(track, Faded(kTrack, alpha), Faded(kBorder, alpha), thickness / 2);
        const TRect filled(track.left + 1, top + 1, knobLeft + knob / 2, top + thickness - 1);
        FillRoundedRect(filled, Faded(kFaceOn, alpha), thickness / 2 - 1);
    }
    if (!knob_.Draw(TPoint(knobLeft + knob / 2, centre.y), alpha)) {
        const TRect box(knobLeft, rect.top + 2, knobLeft + knob, rect.bottom - 2);
        const TWindowManager* manager = TWindowManager::GetExisting();
        // Stays lit through a drag even when the mouse has moved off the slider.
        const bool lit = dragging_ || (manager && manager->IsUnderMouse(this));
        DrawPanel(box, Faded(lit ? kFaceOver : kFace, alpha), Faded(kBorder, alpha), kCornerRadius);
    }
}
