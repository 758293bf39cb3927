#pragma once
// Time sources. Everything reads time through SystemTime, which is either the
// real monotonic clock or, for headless test runs, a virtual clock that the
// frame loop advances by a fixed step per frame.
#include <cstdint>

class SystemTime {
public:
    // Milliseconds since the program started (real or virtual).
    static uint64_t NowMs();
    // Switches to the virtual clock; it starts at the current reading.
    static void UseVirtualClock();
    static bool IsVirtual();
    // Moves the virtual clock forward; does nothing on the real clock.
    static void Advance(uint64_t ms);
};

// A stopwatch in milliseconds: a window's animation clock, or any timer.
// A new clock runs from 0.
class TClock {
public:
    TClock();
    // Milliseconds counted while running.
    unsigned GetTime() const;
    // Start resumes a paused clock (a running one keeps counting); Pause
    // freezes the reading until the next Start.
    void Start();
    void Pause();
    void Reset();     // back to 0; keeps running or paused
    bool IsPaused() const { return paused_; }

private:
    uint64_t base_ = 0;        // reading of SystemTime when counting (re)started
    uint64_t accumulated_ = 0; // counted before the last pause
    bool paused_ = false;
};
