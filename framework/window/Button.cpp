/*
 * Implements push, toggle and radio buttons: mouse handling, on state and drawing. A press sets
 * pressed_, and a release over the button leads to Click, which updates on_, runs the command and
 * then posts a button-clicked message. pressed_, on_ and the mouse position select a face in
 * CurrentFace, and both drawing and the alpha hit test start from that face. State changes ask the
 * window manager, if there is one, for a redraw.
 */
#include "framework/window/Button.h"

#include "framework/core/Warning.h"
#include "framework/render/Sprite.h"
#include "framework/window/Message.h"
#include "framework/window/Text.h"
#include "framework/window/WidgetPaint.h"
#include "framework/window/WindowManager.h"
#include "framework/window/WindowStyle.h"

#include <algorithm>

namespace {
void invalidateScreen() {
    if (TWindowManager* manager = TWindowManager::GetExisting()) manager->InvalidateScreen();
}
}  // namespace

void TButton::Init(TWindowStyle& style) {
    TWindow::Init(style);
    const str kind = style.GetString("kind", "push");
    kind_ = kind == "toggle" ? kToggle : kind == "radio" ? kRadio : kPush;
    group_ = style.GetString("group");
    ApplyTextStyle(label_, style, TTextLabel::kCenter, true);
    label_.SetText(StyleText(style, "label"));
    pictures_[kNormal].SetName(style.GetString("picture"));
    pictures_[kOver].SetName(style.GetString("overpicture"));
    pictures_[kDown].SetName(style.GetString("downpicture"));
    pictures_[kOnFace].SetName(style.GetString("onpicture"));
    // Comes after kind_ and group_ are read, because SetOn uses both to switch off the other radio
    // buttons.
    if (style.GetBool("on")) SetOn(true);
    keyFocus_ = style.GetBool("keyfocus", true);
    const int hitAlpha = style.GetInt("hitalpha");
    hitAlpha_ = std::clamp(hitAlpha, 0, 255);
    if (hitAlpha != hitAlpha_) {
        const str where = style.GetSource().empty() ? str() : style.GetSource() + ": ";
        Warn(str::format("%sbutton \"%s\": hitalpha %d is outside 0-255; using %d", where.c_str(), GetName().c_str(),
                         hitAlpha, hitAlpha_));
    }
}

bool TButton::OnMouseDown(const TPoint&) {
    pressed_ = true;
    invalidateScreen();
    return true;
}

bool TButton::OnMouseUp(const TPoint& point) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    invalidateScreen();
    // A click needs both press and release on this button; dragging off before letting go cancels
    // it. pressed_ is already false here, so CurrentFace no longer gives kDown for the alpha test.
    if (wasPressed && IsShown() && IsEnabled() && ContainsPoint(point)) Click();
    return true;
}

bool TButton::ContainsPoint(const TPoint& point) {
    if (!TWindow::ContainsPoint(point)) return false;
    if (hitAlpha_ == 0) return true;
    TPicture* picture = FacePicture(CurrentFace());
    if (!picture) return true;  // the plain look fills the rectangle
    // The picture as Draw places it: centred in the rectangle.
    const TPoint centre = Centre();
    const TDrawSpec spec = MakeDrawSpec(TVec2(static_cast<float>(centre.x), static_cast<float>(centre.y)));
    return TSprite::Create(0, picture->GetTexture())->HitTest(point, spec, hitAlpha_, -1);
}

void TButton::Click() {
    // The state changes first, so the command sees the new value. A radio button that is already
    // on stays on.
    if (kind_ == kToggle) SetOn(!on_);
    if (kind_ == kRadio) SetOn(true);
    if (command_) {
        // The command may close this button's dialog; the button itself lives
        // on until this callback has returned.
        const std::function<void()> command = command_;
        command();
    }
    const TWindowManager* manager = TWindowManager::GetExisting();
    // When the manager no longer has this button open after the command, no message is sent;
    // without a manager it is still posted.
    if (manager && !manager->IsOpen(this)) return;
    TMessage message;
    message.kind = TMessage::kButtonClicked;
    message.windowName = GetName();
    message.window = this;
    PostMessage(message);
}

void TButton::SetOn(bool on) {
    // Radio buttons exclude each other only among children of one parent with equal group names;
    // two empty names count as equal.
    if (on && kind_ == kRadio && GetParent()) {
        for (TWindow* sibling : GetParent()->GetChildren()) {
            if (sibling == this || !sibling->IsKindOf(ClassId())) continue;
            auto* other = static_cast<TButton*>(sibling);
            if (other->kind_ == kRadio && other->group_ == group_) other->on_ = false;
        }
    }
    on_ = on;
    invalidateScreen();
}

bool TButton::IsHighlighted() const {
    const TWindowManager* manager = TWindowManager::GetExisting();
    return IsEnabled() && manager && manager->IsUnderMouse(this);
}

void TButton::SetLabel(const str& label) {
    label_.SetText(label);
    invalidateScreen();
}

TButton::EFace TButton::CurrentFace() const {
    const bool over = IsHighlighted();
    // Held but dragged off, the button drops its down look. A disabled button is never
    // highlighted, so it shows only the on or normal face.
    if (pressed_ && over) return kDown;
    if (on_) return kOnFace;
    if (over) return kOver;
    return kNormal;
}

TPicture* TButton::FacePicture(EFace face) {
    // Each face falls back to the nearest one that has a picture.
    static const EFace fallbacks[4][3] = {
        {kNormal, kNormal, kNormal},
        {kOver, kNormal, kNormal},
        {kDown, kOver, kNormal},
        {kOnFace, kDown, kNormal},
    };
    // A pressed button with only picture and overpicture shows overpicture. With no drawable
    // candidate the result is null and Draw uses the plain look.
    for (EFace candidate : fallbacks[face]) {
        if (pictures_[candidate].IsDrawable()) return &pictures_[candidate];
    }
    return nullptr;
}

TPoint TButton::Centre() const {
    const TRect rect = GetScreenRect();
    return TPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

bool TButton::DrawPicture(EFace face, float alpha) {
    TPicture* picture = FacePicture(face);
    return picture && picture->Draw(Centre(), alpha);
}

void TButton::DrawDefault(EFace face, float alpha) {
    using namespace widget_look;
    const TRect rect = GetScreenRect();
    static const TColor faces[4] = {kFace, kFaceOver, kFaceDown, kFace};
    // Only a push button shows its on state by fill; the other kinds use the box below, so they
    // keep the normal colour.
    const TColor fill = face == kOnFace && kind_ == kPush ? kFaceOn : faces[face];
    DrawPanel(rect, Faded(fill, alpha), Faded(kBorder, alpha), kCornerRadius);
    if (kind_ == kPush) return;
    // Toggles and radio buttons show their state in a box at the left.
    const int side = std::clamp(rect.Height() - 14, 8, 22);
    const int top = rect.top + (rect.Height() - side) / 2;
    const TRect box(rect.left + 8, top, rect.left + 8 + side, top + side);
    DrawPanel(box, Faded(kField, alpha), Faded(kBorder, alpha), kind_ == kRadio ? side / 2 : 3);
    if (on_) {
        const TRect mark(box.left + 4, box.top + 4, box.right - 4, box.bottom - 4);
        FillRoundedRect(mark, Faded(kFaceOn, alpha), kind_ == kRadio ? mark.Height() / 2 : 2);
    }
}

void TButton::Draw() {
    TWindow::Draw();
    const float alpha = IsEnabled() ? 1 : widget_look::kDisabledAlpha;
    const EFace face = CurrentFace();
    TRect labelRect = GetScreenRect();
    if (!DrawPicture(face, alpha)) {
        DrawDefault(face, alpha);
        // Must match the box size in DrawDefault. At height 30 the box spans 8 to 24 from the
        // left, and the label area starts at 16 + 12 = 28.
        if (kind_ != kPush) labelRect.left += std::clamp(labelRect.Height() - 14, 8, 22) + 12;
    }
    label_.Draw(labelRect, alpha);
}
