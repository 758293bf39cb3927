#include "framework/render/FullscreenCheck.h"

#include "framework/core/Warning.h"
#include "framework/render/WindowGeometry.h"

namespace {
// How long a window manager may take to answer a switch.
constexpr Uint32 kGrantMs = 600;
}  // namespace

void FullscreenCheck::Requested(bool on, int windowedWidth, int windowedHeight) {
    windowedWidth_ = windowedWidth;
    windowedHeight_ = windowedHeight;
    if (!on) {
        stage_ = Stage::kSettled;
        return;
    }
    stage_ = Stage::kFullscreenAsked;
    askedAt_ = SDL_GetTicks();
}

bool FullscreenCheck::sizesAgree(SDL_Window* window) const {
    int realWidth = 0, realHeight = 0;
    // Without a real size to compare, the sizes count as agreeing, so no fallback starts on
    // missing information.
    if (!RealWindowSize(window, &realWidth, &realHeight)) return true;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return width == realWidth && height == realHeight;
}

void FullscreenCheck::Follow(SDL_Window* window) {
    if (stage_ == Stage::kSettled) return;
    if (sizesAgree(window)) {
        // A stand-in that agrees only because nothing moved yet is not
        // settled until it covers the desktop.
        SDL_Rect bounds;
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        const bool covers = stage_ != Stage::kStandInAsked ||
                            (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) == 0 &&
                             width == bounds.w && height == bounds.h);
        if (covers) {
            stage_ = Stage::kSettled;
            return;
        }
    }
    // Unsigned subtraction survives the tick counter's wrap: asked at 0xFFFFFF00 and now at 0x100,
    // 512 ms have passed.
    if (SDL_GetTicks() - askedAt_ < kGrantMs) return;
    if (stage_ == Stage::kFullscreenAsked) {
        Warn("display: full screen was not granted; covering the desktop with a window instead");
        coverDesktop(window);
    } else {
        Warn("display: the desktop-sized window was refused too; playing in a window");
        restoreWindow(window);
    }
}

void FullscreenCheck::coverDesktop(SDL_Window* window) {
    // Left first, because SDL does not resize a window while it is full screen.
    SDL_SetWindowFullscreen(window, 0);
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0) {
        restoreWindow(window);
        return;
    }
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, bounds.w, bounds.h);
    standIn_ = true;
    stage_ = Stage::kStandInAsked;
    askedAt_ = SDL_GetTicks();
}

void FullscreenCheck::restoreWindow(SDL_Window* window) {
    LeaveStandIn(window);
    stage_ = Stage::kSettled;
}

bool FullscreenCheck::LeaveStandIn(SDL_Window* window) {
    if (!standIn_) return false;
    standIn_ = false;
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, windowedWidth_, windowedHeight_);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return true;
}

bool FullscreenCheck::IsFullscreen(SDL_Window* window) const {
    return standIn_ || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}
