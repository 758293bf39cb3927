#pragma once
// Ends each frame in time. With a step, the virtual clock moves on by the
// step and nothing waits, so a headless run takes no longer than its work.
// Otherwise a frame lasts at least kFrameMs: vsync usually takes that long
// already, and the wait keeps the pace where it does not.
#include <chrono>
#include <cstdint>
#include <optional>

class FramePacer {
public:
    static constexpr int kFrameMs = 16;

    explicit FramePacer(std::optional<uint64_t> stepMs);
    void EndFrame();

private:
    std::optional<uint64_t> stepMs_;
    std::chrono::steady_clock::time_point lastFrameEnd_;
};
