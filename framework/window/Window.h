#pragma once
// The base of every window: a named rectangle in a tree of windows, with
// virtual callbacks that the window manager calls for drawing, animation and
// input.
//
// Coordinates: a window's rectangle is in its parent's coordinates (a modal
// window's in screen coordinates); every point handed to a mouse callback is
// a screen point of the logical 800 x 600 screen, and windows draw at their
// screen rectangle (GetScreenRect).
//
// Input: mouse and key callbacks return true when they consumed the event;
// an unconsumed event goes on to the parent, up to the modal window.
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"
#include "framework/window/WindowAnim.h"

#include <vector>

class TModalWindow;
class TWindow;
class TWindowStyle;
struct TEvent;
struct TMessage;

// A class id is the address of a window class's static creation function;
// calling it makes a new instance. Window classes below TWindow declare
// theirs with WINDOW_CLASS (framework/window/WindowClass.h).
typedef TWindow* (*TClassId)();

class TWindow {
public:
    enum EFlags {
        kVisible = 0x100,       // drawn and reachable by the mouse
        kIgnoresMouse = 0x200,  // mouse events pass through to what lies below
    };

    TWindow();
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    static TWindow* Create();
    static TClassId ClassId() { return &TWindow::Create; }

    // The virtual operations, in slot order.
    virtual const char* GetClassName() const;
    // True for the class's own id and those of its framework bases.
    virtual bool IsKindOf(TClassId id) const;
    // Destroys the children too.
    virtual ~TWindow();
    // The window was given a parent (AdoptChild).
    virtual void OnNewParent();
    // Set-up that needs no style; TWindow::Init(style) calls it.
    virtual void Init();
    // Called once the window is in its parent, named and placed, before its
    // children exist. TWindow's reads "color" (a backdrop filled by Draw).
    virtual void Init(TWindowStyle& style);
    // Called after the children have been built and initialised.
    virtual void PostChildrenInit(TWindowStyle& style);
    virtual void Draw();
    // After the children have drawn.
    virtual void PostDraw();
    // Takes ownership of `child` (out of its previous parent) as the last,
    // topmost child; then calls child->OnNewParent().
    virtual void AdoptChild(TWindow* child);
    // Gives up `child` without destroying it; the caller owns it.
    virtual void OrphanChild(TWindow* child);
    // The window's modal window has been closed; the window is destroyed
    // once the callback that closed it has returned.
    virtual void OnParentModalPopped();
    // Shifts the children by -offset (a scrolled view).
    virtual void SetScroll(const TPoint& offset);
    virtual bool OnMessage(TMessage* message);
    // Once per frame while the window's animation runs. True when the window
    // changed (the screen is redrawn).
    virtual bool OnTaskAnimate();
    virtual bool OnMouseDown(const TPoint& point);
    // Right button (TEvent::kRightMouseDown/Up) and wheel (kMouseWheel).
    virtual bool OnExtendedMouseEvent(const TEvent& event);
    virtual bool OnMouseUp(const TPoint& point);
    virtual bool OnMouseMove(const TPoint& point);
    // The mouse went off the window (to a window that is not its child).
    virtual void OnMouseLeave();
    // A click on the window gives it the key focus.
    virtual bool CanAcceptFocus() const;
    virtual bool OnChar(char character);
    // One typed character (or more, for a paste), UTF-8. TWindow's hands a
    // single ASCII character to OnChar.
    virtual bool OnUTF8Char(const char* text);
    // `key` is a TEvent key code or a character; `flags` TEvent modifiers.
    virtual bool OnKeyDown(char key, unsigned flags);
    virtual bool OnKeyUp(char key, unsigned flags);
    // The mouse moved over the window (the deepest one under it).
    virtual bool OnMouseHover(const TPoint& point);
    // `previous` may be a window that is being closed: compare, do not keep.
    virtual void OnSetFocus(TWindow* previous);
    virtual void OnKillFocus(TWindow* next);
    // True when the screen point belongs to the window for the mouse
    // (GetWindowAt); TWindow's: inside its screen rectangle. A window of
    // another shape answers only on its shape and lets the rest through.
    virtual bool ContainsPoint(const TPoint& point);
    // A stop of the keyboard focus ring (a control, or a board that takes the
    // arrow keys itself). TWindow's: no.
    virtual bool TakesKeyFocus() const;
    // The window shows the ring's place itself (a board's cursor), so the
    // ring is not drawn around it.
    virtual bool DrawsOwnKeyFocus() const;

    const str& GetName() const { return name_; }
    void SetName(const str& name) { name_ = name; }

    const TRect& GetWindowRect() const { return rect_; }
    void SetWindowPos(const TRect& rect) { rect_ = rect; }
    TRect GetScreenRect() const;
    const TPoint& GetScroll() const { return scroll_; }

    unsigned GetFlags() const { return flags_; }
    void SetFlags(unsigned flags);
    bool IsVisible() const { return (flags_ & kVisible) != 0; }
    // Visible itself and every ancestor visible.
    bool IsShown() const;
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TWindow* GetParent() const { return parent_; }
    const std::vector<TWindow*>& GetChildren() const { return children_; }
    // The first window named `name` among the descendants, depth first;
    // `depth` -1 searches the whole subtree, n searches n levels (1: the
    // children only). Null when there is none.
    TWindow* GetChildWindow(const str& name, int depth = -1) const;
    bool IsDescendantOf(const TWindow* ancestor) const;
    // The deepest visible, enabled window of this subtree at the screen
    // point, topmost first; null when none. Windows with kIgnoresMouse are
    // passed over, their children are not.
    TWindow* GetWindowAt(const TPoint& point);

    // The nearest modal window above this one; for a modal window, the one
    // it was opened over. Null at the root.
    TModalWindow* FindParentModal() const;
    // The modal window whose tree holds this window (itself for a modal one).
    TModalWindow* GetOwnerModal() const;

    // See WindowAnim.h for the arguments.
    void StartWindowAnimation(int startMs, bool continueClock, bool redrawEachFrame, bool onlyWhenOnTop);
    void StopWindowAnimation();
    // Never null.
    TWindowAnim* GetWindowAnim() { return &anim_; }
    const TWindowAnim* GetWindowAnim() const { return &anim_; }

    // Offers the message to each ancestor's OnMessage, nearest first, up to
    // the modal window; true when one handled it.
    bool PostMessage(TMessage& message);

protected:
    // The backdrop colour from the "color" style key; alpha 0 draws nothing.
    TColor backdrop_ = TColor(0, 0, 0, 0);

private:
    str name_;
    TRect rect_;
    TPoint scroll_;
    unsigned flags_ = kVisible;
    bool enabled_ = true;
    TWindow* parent_ = nullptr;
    std::vector<TWindow*> children_;
    TWindowAnim anim_;
};
