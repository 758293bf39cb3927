#pragma once
// A button: push, toggle (flips on and off) or radio (turns on, and turns
// off the radio buttons of the same group under the same parent). A click is
// a press and a release on the button; it changes the state, runs the
// command, then sends a TMessage::kButtonClicked up the parent chain.
//
// Style keys: "kind" ("push", "toggle", "radio"), "group" (radio group
// name), "on" (initial state), "label" / "labelkey", "font", "size",
// "textcolor", "align", pictures "picture", "overpicture", "downpicture",
// "onpicture" (each falls back to a neighbour, and with no picture at all
// the button draws a rounded panel), "hitalpha" (1-255: the button takes
// the mouse only where its picture's opacity is at least this, so that
// round buttons let clicks on their corners through; 0, the default, and
// buttons without a picture take their whole rectangle), "keyfocus" (false
// for a greyed stand-in that the keyboard focus ring passes over).
#include "framework/window/Picture.h"
#include "framework/window/TextLabel.h"
#include "framework/window/WindowClass.h"

#include <functional>

class TButton : public TWindow {
public:
    enum EKind { kPush, kToggle, kRadio };

    WINDOW_CLASS(TButton, TWindow)
    void Init(TWindowStyle& style) override;
    void Draw() override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseUp(const TPoint& point) override;
    bool ContainsPoint(const TPoint& point) override;
    bool TakesKeyFocus() const override { return keyFocus_; }
    // Only the picture's opaque part takes the mouse (a round button).
    bool HasShapedFace() const { return hitAlpha_ > 0; }

    EKind GetKind() const { return kind_; }
    void SetKind(EKind kind) { kind_ = kind; }
    const str& GetGroup() const { return group_; }
    void SetGroup(const str& group) { group_ = group; }

    // Sets the state without running the command; a radio button turned on
    // turns the others of its group off.
    void SetOn(bool on);
    bool IsOn() const { return on_; }
    // Under the mouse while enabled and in the modal window that has the input.
    bool IsHighlighted() const;
    // Pressed and not yet released.
    bool IsPressed() const { return pressed_; }

    void SetLabel(const str& label);
    const str& GetLabel() const { return label_.GetText(); }

    // Run on every click (a screen script's command function).
    void SetCommand(std::function<void()> command) { command_ = std::move(command); }
    // What a click does, as if the player had clicked.
    void Click();

private:
    enum EFace { kNormal, kOver, kDown, kOnFace };
    EFace CurrentFace() const;
    // The picture drawn for the face (the face's own or a neighbour's); null
    // when none of them has a drawable picture.
    TPicture* FacePicture(EFace face);
    TPoint Centre() const;
    bool DrawPicture(EFace face, float alpha);
    void DrawDefault(EFace face, float alpha);

    EKind kind_ = kPush;
    str group_;
    bool on_ = false;
    bool pressed_ = false;
    std::function<void()> command_;
    TTextLabel label_;
    TPicture pictures_[4];
    int hitAlpha_ = 0;
    bool keyFocus_ = true;
};
