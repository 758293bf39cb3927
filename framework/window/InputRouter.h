#pragma once
// Where the player's mouse and keys go, inside the tree of the modal window
// that has the input (the top one):
// - the mouse to the deepest visible, enabled window under it; from a button
//   press to its release, to the window that consumed the press (capture);
// - keys and typed text to the focused window;
// - an event a window does not consume goes on to its parent.
#include "framework/core/Geometry.h"

#include <vector>

class TModalWindow;
class TWindow;
struct TEvent;

class TInputRouter {
public:
    // True when a window consumed the event.
    bool Route(const TEvent& event, TModalWindow* modal);
    // Moves the focus to the modal window's focus, calling OnKillFocus on the
    // window that had it and OnSetFocus on the new one.
    void UpdateFocus(TModalWindow* modal);

    TWindow* GetFocus() const { return focus_; }
    TWindow* GetCapture() const { return capture_; }
    // The deepest window under the mouse at its last move, or null.
    TWindow* GetMouseWindow() const { return hover_.empty() ? nullptr : hover_.front(); }
    // The window, or one of its children, is under the mouse.
    bool IsUnderMouse(const TWindow* window) const;

    // The window is being destroyed.
    void ForgetWindow(const TWindow* window);
    // The modal window was closed: its windows lose the capture and the hover.
    void ForgetModal(const TModalWindow* modal);

private:
    bool MouseDown(const TEvent& event, TModalWindow* modal);
    bool MouseUp(const TEvent& event, TModalWindow* modal);
    bool MouseMove(const TEvent& event, TModalWindow* modal);
    void UpdateHover(const TPoint& point, TModalWindow* modal);
    static TWindow* WindowAt(const TPoint& point, TModalWindow* modal);

    TWindow* capture_ = nullptr;
    TWindow* focus_ = nullptr;
    std::vector<TWindow*> hover_;  // the window under the mouse, then its ancestors
};
