/*
 * Gives the program one millisecond clock with a real and a virtual source, and builds stopwatches
 * on it. A TClock needs no ticking: its reading is the accumulated time plus, while running, the
 * time since base_. The switch to the virtual clock is one-way.
 */
#include "framework/core/Clock.h"

#include <atomic>
#include <chrono>

namespace {
using Steady = std::chrono::steady_clock;

const Steady::time_point& programStart() {
    static const Steady::time_point start = Steady::now();
    return start;
}

uint64_t realNowMs() {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - programStart()).count());
}

std::atomic<bool> virtualMode{false};
std::atomic<uint64_t> virtualNow{0};
}  // namespace

uint64_t SystemTime::NowMs() {
    return virtualMode.load() ? virtualNow.load() : realNowMs();
}

void SystemTime::UseVirtualClock() {
    if (virtualMode.load()) return;
    // Stored before the mode flips, so a thread that sees virtual mode never reads the initial 0.
    virtualNow.store(realNowMs());
    virtualMode.store(true);
}

bool SystemTime::IsVirtual() { return virtualMode.load(); }

void SystemTime::Advance(uint64_t ms) {
    if (virtualMode.load()) virtualNow.fetch_add(ms);
}

TClock::TClock() : base_(SystemTime::NowMs()) {}

unsigned TClock::GetTime() const {
    // Started at 1000, paused at 1500 and restarted at 2000, the clock reads 500 + (2300 - 2000) =
    // 800 at 2300.
    const uint64_t counted = paused_ ? accumulated_ : accumulated_ + (SystemTime::NowMs() - base_);
    return static_cast<unsigned>(counted);
}

void TClock::Start() {
    if (!paused_) return;
    base_ = SystemTime::NowMs();
    paused_ = false;
}

void TClock::Pause() {
    // Without this, a second Pause would add the span since base_ again.
    if (paused_) return;
    accumulated_ += SystemTime::NowMs() - base_;
    paused_ = true;
}

void TClock::Reset() {
    accumulated_ = 0;
    base_ = SystemTime::NowMs();
}
