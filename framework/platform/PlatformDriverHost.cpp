/*
 * Serves a script's requests against the live program: posted events go into a queue this object
 * only refers to, window questions are answered with copied values, and pixel reads first run the
 * supplied draw callback. A virtual SDL joystick can be attached as well; its state is set inside
 * SDL, so its input does not pass through PostEvent. The pad setters return false until AttachPad
 * has succeeded.
 */
#include "framework/platform/PlatformDriverHost.h"

#include "framework/render/Display.h"
#include "framework/window/Button.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/Text.h"
#include "framework/window/WindowManager.h"

#include <SDL.h>

void PlatformDriverHost::PostEvent(const TEvent& event) { events_.push_back(event); }

std::optional<std::string> PlatformDriverHost::TopModalName() {
    const TModalWindow* top = TWindowManager::GetInstance()->GetTopModalWindow();
    if (!top) return std::nullopt;
    return top->GetName().std();
}

std::optional<TDriverWindowInfo> PlatformDriverHost::FindWindow(const std::string& name) {
    const TWindow* window = TWindowManager::GetInstance()->FindWindow(name);
    if (!window) return std::nullopt;
    TDriverWindowInfo info;
    const TRect rect = window->GetScreenRect();
    info.x = rect.left;
    info.y = rect.top;
    info.w = rect.Width();
    info.h = rect.Height();
    info.visible = window->IsShown();
    info.enabled = window->IsEnabled();
    // Other window classes leave text and on unset, which a caller can tell from an empty text or
    // a button that is off.
    if (window->IsKindOf(TText::ClassId())) {
        info.text = static_cast<const TText*>(window)->GetText().std();
    } else if (window->IsKindOf(TButton::ClassId())) {
        const auto* button = static_cast<const TButton*>(window);
        info.text = button->GetLabel().std();
        info.on = button->IsOn();
    }
    return info;
}

bool PlatformDriverHost::SaveScreenshot(const std::string& path) {
    drawStale_();
    return TDisplay::GetInstance()->SaveScreenshot(path);
}

std::array<uint8_t, 4> PlatformDriverHost::Pixel(int x, int y) {
    drawStale_();
    return TDisplay::GetInstance()->GetPixel(x, y);
}

std::optional<std::string> PlatformDriverHost::RingWindowName() {
    const TWindow* ring = TWindowManager::GetInstance()->GetRingWindow();
    if (!ring) return std::nullopt;
    return ring->GetName().std();
}

PlatformDriverHost::~PlatformDriverHost() { DetachPad(); }

bool PlatformDriverHost::AttachPad(std::string& error) {
    // A second attach keeps the pad already there and counts as success.
    if (pad_) return true;
    padIndex_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    if (padIndex_ < 0) {
        error = SDL_GetError();
        return false;
    }
    // Setting the virtual state needs an open joystick. If opening fails, the device is detached
    // again so that a later call starts afresh.
    pad_ = SDL_JoystickOpen(padIndex_);
    if (!pad_) {
        error = SDL_GetError();
        SDL_JoystickDetachVirtual(padIndex_);
        padIndex_ = -1;
        return false;
    }
    return true;
}

void PlatformDriverHost::DetachPad() {
    if (!pad_) return;
    // The id has to be read while the joystick is open. Device indices shift as devices come and
    // go, so the loop below finds the device by this id and not by padIndex_.
    const SDL_JoystickID id = SDL_JoystickInstanceID(static_cast<SDL_Joystick*>(pad_));
    SDL_JoystickClose(static_cast<SDL_Joystick*>(pad_));
    pad_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    padIndex_ = -1;
}

bool PlatformDriverHost::SetPadButton(int button, bool down) {
    return pad_ && SDL_JoystickSetVirtualButton(static_cast<SDL_Joystick*>(pad_), button, down ? 1 : 0) == 0;
}

bool PlatformDriverHost::SetPadStick(int x, int y) {
    auto* pad = static_cast<SDL_Joystick*>(pad_);
    // The casts keep 16 bits, so x and y must lie within -32768 to 32767. Y is not set when
    // setting X fails.
    return pad && SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x)) == 0 &&
           SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y)) == 0;
}
