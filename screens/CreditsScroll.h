#pragma once
// The credits' scrolling clock and position. Time counts from the first draw
// and only while scrolling is on; the text then waits for the intro pause
// and moves up by copy height x adjustment pixels in each period, starting
// over at 0.
class CreditsScroll {
public:
    // Called at every draw with the platform timer.
    void Tick(unsigned now);
    void Stop() { scrolling_ = false; }
    void Resume() { scrolling_ = true; }
    bool IsScrolling() const { return scrolling_; }
    unsigned GetScrolledTime() const { return scrolled_; }

    // The text's upward shift in pixels after `scrolled` ms of scrolling.
    // `period` must be positive.
    static float Offset(unsigned scrolled, unsigned introPause, unsigned period, int copyHeight, float adjustment);

private:
    bool started_ = false;
    bool scrolling_ = true;
    unsigned lastReading_ = 0;
    unsigned scrolled_ = 0;
};
