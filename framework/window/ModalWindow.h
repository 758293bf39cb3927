#pragma once
// A window of the modal stack: a screen or a dialog. Only the top modal
// window receives input; the ones under it are drawn but wait.
//
// Its key focus is the window the player last clicked that can take the
// focus, else the default focus, else the modal window itself.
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

private:
    bool PressButton(const str& name);

    str enterButton_;
    str escapeButton_;
    TModalWindow* parentModal_ = nullptr;
    TWindow* defaultFocus_ = nullptr;
    TWindow* focus_ = nullptr;
};
