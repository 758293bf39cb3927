#pragma once
// Ends each frame in time. With a step, the virtual clock moves on by the
// step and nothing waits, so a headless run takes no longer than its work.
// Otherwise a frame lasts at least kFrameMs: vsync usually takes that long
// already, and the wait keeps the pace where it does not. A loading frame
// (one that brought a picture in) is not held: it runs on at once.
//
// It also keeps the display's refresh in real time, whatever the step: a
// screen that changed only a little (a load screen's bar) is drawn once
// kFrameMs have passed since the last present.
#include <chrono>
#include <cstdint>
#include <optional>

class FramePacer {
public:
    static constexpr int kFrameMs = 16;

    explicit FramePacer(std::optional<uint64_t> stepMs);
    void EndFrame(bool loading);
    void NotePresented() { lastPresent_ = std::chrono::steady_clock::now(); }
    bool IsRefreshDue() const;

private:
    std::optional<uint64_t> stepMs_;
    std::chrono::steady_clock::time_point lastFrameEnd_;
    std::chrono::steady_clock::time_point lastPresent_;
};
