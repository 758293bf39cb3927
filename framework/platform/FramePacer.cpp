#include "framework/platform/FramePacer.h"

#include "framework/core/Clock.h"

#include <thread>

FramePacer::FramePacer(std::optional<uint64_t> stepMs)
    : stepMs_(stepMs), lastFrameEnd_(std::chrono::steady_clock::now()), lastPresent_(lastFrameEnd_) {
    if (stepMs_) SystemTime::UseVirtualClock();
}

void FramePacer::EndFrame(bool loading) {
    if (stepMs_) {
        // A loading frame moves the virtual clock on too: what a run shows
        // frame by frame stays what it was.
        SystemTime::Advance(*stepMs_);
        return;
    }
    const auto due = lastFrameEnd_ + std::chrono::milliseconds(kFrameMs);
    if (!loading && std::chrono::steady_clock::now() < due) std::this_thread::sleep_until(due);
    lastFrameEnd_ = std::chrono::steady_clock::now();
}

bool FramePacer::IsRefreshDue() const {
    return std::chrono::steady_clock::now() - lastPresent_ >= std::chrono::milliseconds(kFrameMs);
}
