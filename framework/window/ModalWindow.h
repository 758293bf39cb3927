#pragma once
// A window of the modal stack: a screen or a dialog. Only the top modal
// window receives input; the ones under it are drawn but wait.
//
// Its key focus is the window the player last clicked that can take the
// focus, else the default focus, else the modal window itself.
//
// The keyboard focus ring (ModalWindowKeys.cpp): Tab and Shift+Tab move the
// focus through the shown, enabled windows that take it (TakesKeyFocus) in
// reading order, the arrow keys to the nearest one that way; with the ring
// shown, Enter and Space press a focused button. The ring shows from the
// first of those keys (or a pad's) until the mouse moves; the first key only
// brings it up, on the focus if that is a stop, else on the default focus,
// the Enter button or the first stop.
//
// Style keys: "focus" (the name of the child that is the default focus),
// "enterbutton" and "escapebutton" (buttons that Enter and Escape press when no
// window under the focus took the key, as in any dialog), and TWindow's
// "color" (backdrop).
#include "framework/window/WindowClass.h"

class TModalWindow : public TWindow {
public:
    WINDOW_CLASS(TModalWindow, TWindow)
    void PostChildrenInit(TWindowStyle& style) override;
    bool OnKeyDown(char key, unsigned flags) override;

    void SetDefaultFocus(TWindow* window);
    TWindow* GetDefaultFocus() const { return defaultFocus_; }
    // Gives the focus to `window` (one of this modal window's tree).
    void SetFocus(TWindow* window);
    TWindow* GetFocus();

    // The modal window this one was opened over (FindParentModal).
    TModalWindow* GetParentModal() const { return parentModal_; }
    void SetParentModal(TModalWindow* modal) { parentModal_ = modal; }

    // Drops every pointer to a window that is going away.
    void ForgetWindow(const TWindow* window);

    // The ring's stops in reading order.
    std::vector<TWindow*> KeyStops();
    // Moves the focus to a stop when it is on none (see above).
    void PlaceRing();

private:
    bool PressButton(const str& name);
    bool IsKeyStop(TWindow* window);
    bool MoveRing(char key, unsigned flags);
    bool PressFocused();

    str enterButton_;
    str escapeButton_;
    TModalWindow* parentModal_ = nullptr;
    TWindow* defaultFocus_ = nullptr;
    TWindow* focus_ = nullptr;
};
