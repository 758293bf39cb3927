#pragma once
// What a test driver reaches of the running program: the event queue, the
// window tree and the last presented frame. The platform implements it.
#include "framework/core/Event.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct TDriverWindowInfo {
    int x = 0, y = 0, w = 0, h = 0;  // screen rectangle
    bool visible = false;            // the window and all its parents shown
    bool enabled = false;
    std::optional<std::string> text;  // text windows, and button labels
    std::optional<bool> on;           // buttons only
};

class TDriverHost {
public:
    virtual ~TDriverHost() = default;
    // Queued for delivery in the coming frame.
    virtual void PostEvent(const TEvent& event) = 0;
    virtual std::optional<std::string> TopModalName() = 0;
    // The first window with that name, searched from the top modal window down.
    virtual std::optional<TDriverWindowInfo> FindWindow(const std::string& name) = 0;
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual std::array<uint8_t, 4> Pixel(int x, int y) = 0;
    // The name of the window the keyboard focus ring is on while it shows.
    virtual std::optional<std::string> RingWindowName() = 0;
    // A simulated game controller (SDL's virtual joystick), seen by the game
    // as a real one: attached, pressed, moved and removed. False (with the
    // reason in `error`) when SDL refuses.
    virtual bool AttachPad(std::string& error) = 0;
    virtual void DetachPad() = 0;
    // `button` an SDL game-controller button number; axis values -32768 to 32767.
    virtual bool SetPadButton(int button, bool down) = 0;
    virtual bool SetPadStick(int x, int y) = 0;
};
