#include "framework/platform/FramePacer.h"

#include "framework/core/Clock.h"

#include <thread>

FramePacer::FramePacer(std::optional<uint64_t> stepMs)
    : stepMs_(stepMs), lastFrameEnd_(std::chrono::steady_clock::now()) {
    if (stepMs_) SystemTime::UseVirtualClock();
}

void FramePacer::EndFrame() {
    if (stepMs_) {
        SystemTime::Advance(*stepMs_);
        return;
    }
    const auto due = lastFrameEnd_ + std::chrono::milliseconds(kFrameMs);
    if (std::chrono::steady_clock::now() < due) std::this_thread::sleep_until(due);
    lastFrameEnd_ = std::chrono::steady_clock::now();
}
