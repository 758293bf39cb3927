#pragma once
// The window manager: window types, the modal stack, input routing, the
// per-frame animation and drawing of the window tree, and the script host
// that screen scripts and button commands run on.
//
// The modal stack stands on the root window "_screen_". Opening and closing
// take effect at once (GetTopModalWindow reports the change straight away),
// but a closed window is destroyed only after the callback that closed it
// has returned: button commands close their own dialog, screens swap
// themselves out from OnTaskAnimate. Outside any callback it is destroyed
// before PopModal returns.
#include "framework/core/Str.h"
#include "framework/window/InputRouter.h"
#include "framework/window/Window.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class TModalWindow;
class TOffscreenPicture;
class TScript;
struct TEvent;

class TWindowManager {
public:
    static TWindowManager* GetInstance();
    // The manager if it exists, without creating it.
    static TWindowManager* GetExisting();
    // Destroys every window, then the script host; the next GetInstance
    // starts afresh (the program's exit, and tests).
    static void DestroyInstance();

    // Window types for screen scripts. The framework registers "Window",
    // "ModalWindow", "Text", "Button", "TextEdit", "Slider" and "Image"; a
    // later registration of a name replaces the earlier one.
    void AddWindowType(const str& typeName, TClassId classId);
    // Null when the name is not registered.
    TClassId GetWindowType(const str& typeName) const;
    TWindow* CreateWindow(const str& typeName) const;

    // The modal stack.
    // Null only while the manager is being destroyed.
    TModalWindow* GetRootWindow() const { return stack_.empty() ? nullptr : stack_.front(); }
    // Null when no modal window is open over the root.
    TModalWindow* GetTopModalWindow() const;
    // Opens `window` (taking ownership) over the top modal window.
    void PushModal(TModalWindow* window);
    // Closes the top modal window (if any) and opens `window` in its place.
    void SwapModal(TModalWindow* window);
    // Closes the topmost open modal window of that name; a window opened over
    // it then stands on the one under it. False (nothing done) when none is
    // open; the root never closes.
    bool PopModal(const str& name);
    bool PopModal(TModalWindow* window);
    // Runs a screen script and opens the modal window it describes, over the
    // top one (DoModal) or in place of it (SwapToModal). False, with the
    // error on stderr, when the script does not describe one; the screen
    // on top then stays.
    bool DoModal(const str& file);
    bool SwapToModal(const str& file);
    // Runs a screen script and draws the windows it describes (its modal
    // window's backdrop left out) into `picture` without opening it: the dialog as it will look when it
    // opens, for its zoom. False (picture empty) with no display or when
    // the script does not describe a screen. The screen is kept: DoModal of
    // the same file over the same top window opens it as drawn, its pictures
    // and texts already on the renderer, instead of running the script
    // again; any other change of the stack lets it go.
    bool DrawScreenPreview(const str& file, TOffscreenPicture& picture);
    // Called with the file of every screen that DoModal or SwapToModal could
    // not open (after the error is on stderr), so that the game can stop
    // when a screen it cannot do without is broken.
    void SetScreenFailureHandler(std::function<void(const str& file)> handler) { onScreenFailure_ = std::move(handler); }

    // The window is in a modal window that is on the stack.
    bool IsOpen(const TWindow* window) const;
    // The window is in the modal window that has the input (the top one).
    bool HasInput(const TWindow* window) const;
    // The first window of that name, from the top modal window down to the
    // root (each modal window, then its tree).
    TWindow* FindWindow(const str& name) const;

    // Routes a mouse, key or text event; true when a window consumed it.
    bool HandleEvent(const TEvent& event);
    TWindow* GetFocusWindow() const { return input_.GetFocus(); }
    TWindow* GetCaptureWindow() const { return input_.GetCapture(); }
    TWindow* GetMouseWindow() const { return input_.GetMouseWindow(); }
    bool IsUnderMouse(const TWindow* window) const { return input_.IsUnderMouse(window); }
    // Brings the focus in line with the top modal window's (modal windows
    // call it when their focus changes).
    void UpdateFocus();

    // The keyboard focus ring: shown from a key that moves it (or a pad's)
    // until the mouse moves; drawn over the input modal window's focus.
    void ShowRing(bool shown);
    bool IsRingShown() const { return ringShown_; }
    // The window the ring is on while it shows, else null.
    TWindow* GetRingWindow() const;

    // A game controller's left stick, -1 to 1 on each axis (a window that
    // moves a pointer with it reads it as it animates).
    const TVec2& GetPadStick() const { return padStick_; }

    // OnTaskAnimate for every window with a running animation (then the
    // ring finds a stop in a newly opened window).
    void Animate();
    // Draws the root and every modal window over it, bottom up; each window
    // draws itself, then its children, then PostDraw.
    void Draw();
    void InvalidateScreen() { invalid_ = true; }
    bool IsScreenInvalid() const { return invalid_; }
    // Called from OnTaskAnimate by a screen that brought one of its pictures
    // in while it loads: the frame runs on at once (the pacer does not hold
    // it), and what it changed, the window's own redraw included, waits for
    // the next display refresh instead of being drawn now, so that frames in
    // between only take pictures. InvalidateScreen still draws at once.
    void InvalidateScreenForLoading() { loadingFrame_ = stale_ = true; }
    // Whether this frame brought a picture in; the next frame starts afresh.
    bool TakeLoadingFrame() { return std::exchange(loadingFrame_, false); }
    // Something changed that waits for the display refresh (cleared by Draw).
    bool IsScreenStale() const { return stale_; }

    TScript* GetScript() { return script_.get(); }

    // Called by ~TWindow.
    static void OnWindowDestroyed(const TWindow* window);

private:
    TWindowManager();
    ~TWindowManager();

    // Counts the manager's callbacks in progress; the last one to end
    // destroys the windows closed meanwhile.
    class CallbackScope {
    public:
        explicit CallbackScope(TWindowManager& manager);
        ~CallbackScope();

    private:
        TWindowManager& manager_;
    };

    // The screen of the last preview, kept for its DoModal.
    struct Preview {
        str file;
        const TModalWindow* under = nullptr;
        std::unique_ptr<TModalWindow> screen;
    };
    // The preview's screen if it is of `file` and drawn over the top window;
    // else null, and the preview goes.
    std::unique_ptr<TModalWindow> TakePreview(const str& file);
    void DropPreview();
    void Close(std::size_t stackIndex);
    void DestroyClosed();
    void CollectAnimating(TWindow* window, std::vector<TWindow*>& out) const;
    void DrawTree(TWindow* window);
    TModalWindow* InputModal() const { return stack_.back(); }
    bool IsOnStack(const TModalWindow* modal) const;

    static TWindowManager* instance_;

    std::map<str, TClassId> types_;
    std::unique_ptr<TScript> script_;
    std::vector<TModalWindow*> stack_;  // owned; [0] is the root
    std::vector<std::unique_ptr<TModalWindow>> closed_;
    Preview preview_;
    std::function<void(const str&)> onScreenFailure_;
    std::vector<TWindow*>* animating_ = nullptr;  // the list Animate is walking
    TInputRouter input_;
    int callbackDepth_ = 0;
    bool invalid_ = true;
    bool loadingFrame_ = false;
    bool stale_ = false;
    bool ringShown_ = false;
    TVec2 padStick_;
};
