#pragma once
// Times the player in a scene (counting down to a limit) or on the
// Concentration board (counting up), and keeps the "mm:ss" text shown.
#include "framework/core/Str.h"
#include "progress/ValueLimits.h"

class GameClock {
public:
    static str FormatTime(int ms);

    void SetLimit(int ms) { limit_ = ms; }
    // Returns whether the limit is reached (counting down), or true (up).
    bool Update(int ms, bool countingDown);
    // "N/A" in timeless mode (the string table's words for both).
    str GetText() const;

    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    bool IsPaused() const { return paused_; }
    void Restart() {
        elapsed_ = 0;
        paused_ = false;
    }
    // Counts even while paused (a time penalty).
    void AddTime(int ms) { SetElapsed(int64_t{elapsed_} + ms); }
    int GetElapsed() const { return elapsed_; }
    void SetElapsed(int64_t ms) { elapsed_ = value_limits::ClampClock(ms); }
    int GetShown() const { return shown_; }
    int GetLimit() const { return limit_; }

private:
    bool paused_ = false;
    int elapsed_ = 0;
    int limit_ = 0;
    bool started_ = false;  // before the first update the clock reads "Start"
    str text_;
    int shown_ = 0;
};
