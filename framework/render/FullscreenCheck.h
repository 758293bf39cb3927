#pragma once
// Makes sure that full screen really is full screen. Some window systems
// (an X server without a window manager: kiosks, bare sessions) never grant
// the request, and SDL then scales the picture for a size the window does
// not have. After each switch the check compares the window's real size with
// SDL's; when they still disagree after a moment it covers the desktop with a
// borderless window instead, and when even that is refused it goes back to
// a plain window.
#include <SDL.h>

class FullscreenCheck {
public:
    // A switch was asked for; `on` is the mode asked, and the windowed size
    // is what a refused switch comes back to.
    void Requested(bool on, int windowedWidth, int windowedHeight);
    // Once a frame: follows up a pending switch.
    void Follow(SDL_Window* window);
    // Full screen as the player sees it: granted, or a borderless window over
    // the desktop.
    bool IsFullscreen(SDL_Window* window) const;
    // Leaves the borderless stand-in; true when it was in use.
    bool LeaveStandIn(SDL_Window* window);

private:
    enum class Stage { kSettled, kFullscreenAsked, kStandInAsked };
    bool sizesAgree(SDL_Window* window) const;
    void coverDesktop(SDL_Window* window);
    void restoreWindow(SDL_Window* window);

    Stage stage_ = Stage::kSettled;
    Uint32 askedAt_ = 0;
    bool standIn_ = false;
    int windowedWidth_ = 0, windowedHeight_ = 0;
};
