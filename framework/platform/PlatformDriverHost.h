#pragma once
// The test driver's view of the running program: it queues events for the
// frame loop and reads the window manager's tree and the display's frame
// (drawn first if its drawing waits for the display refresh: `drawStale`).
#include "framework/platform/DriverHost.h"

#include <deque>
#include <functional>
#include <utility>

class PlatformDriverHost : public TDriverHost {
public:
    PlatformDriverHost(std::deque<TEvent>& events, std::function<void()> drawStale)
        : events_(events), drawStale_(std::move(drawStale)) {}

    void PostEvent(const TEvent& event) override;
    std::optional<std::string> TopModalName() override;
    std::optional<TDriverWindowInfo> FindWindow(const std::string& name) override;
    bool SaveScreenshot(const std::string& path) override;
    std::array<uint8_t, 4> Pixel(int x, int y) override;
    std::optional<std::string> RingWindowName() override;
    bool AttachPad(std::string& error) override;
    void DetachPad() override;
    bool SetPadButton(int button, bool down) override;
    bool SetPadStick(int x, int y) override;
    ~PlatformDriverHost() override;

private:
    std::deque<TEvent>& events_;
    std::function<void()> drawStale_;
    int padIndex_ = -1;      // SDL's device index of the virtual pad
    void* pad_ = nullptr;    // its SDL_Joystick, opened to set its state
};
