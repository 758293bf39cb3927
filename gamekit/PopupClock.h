#pragma once
// The timing that pause screens and dialog popups share: a picture grows to
// full size at the midpoint of the effect, when the dialog script opens over
// it, and shrinks again afterwards.
#include <functional>

class PopupClock {
public:
    static constexpr int kDuration = 500;

    void Start() { running_ = true; }
    // Drops the effect where it is; its midpoint no longer comes.
    void Cancel() {
        running_ = false;
        elapsed_ = 0;
    }
    bool IsRunning() const { return running_; }
    int GetElapsed() const { return elapsed_; }
    bool IsBeforeMidpoint() const { return running_ && elapsed_ < duration_ / 2; }

    // Advances a running effect; `atMidpoint` runs on the tick that reaches
    // half the duration, before the effect ends on a tick beyond it.
    void Tick(int ms, const std::function<void()>& atMidpoint);
    // 0 at the start and the end, 1 at the midpoint.
    float Visibility() const;

private:
    int duration_ = kDuration;
    int elapsed_ = 0;
    bool running_ = false;
};
