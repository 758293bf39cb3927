#pragma once
// A window's animation record. While it runs, the window manager calls the
// window's OnTaskAnimate once per frame, and the window measures its frame
// time on the record's clock.
//
// TWindow::StartWindowAnimation(startMs, continueClock, redrawEachFrame, onlyWhenOnTop):
//   startMs          the clock reading a fresh start begins at (usually 0)
//   continueClock    when the clock has run before (the animation was
//                    stopped), go on from its reading instead of starting
//                    afresh: the stopped time is left out, so a window that
//                    measures frame times sees no jump after a pause
//   redrawEachFrame  the screen is redrawn on every frame the animation runs,
//                    whatever OnTaskAnimate returns
//   onlyWhenOnTop    OnTaskAnimate runs only while the window's modal window
//                    is the top one (the clock still counts)
// The game's calls read: (0, true, true, false) "start, or resume after a
// pause, and redraw every frame"; (0, false, false, false) "start from 0".
#include "framework/core/Clock.h"

class TWindowAnim {
public:
    TWindowAnim();

    // Milliseconds: the start value plus the time the animation has run.
    // 0 before the first start.
    unsigned GetTime() const;
    bool IsRunning() const { return running_; }
    bool RedrawsEachFrame() const { return redrawEachFrame_; }
    bool RunsOnlyWhenOnTop() const { return onlyWhenOnTop_; }

    void Start(int startMs, bool continueClock, bool redrawEachFrame, bool onlyWhenOnTop);
    // The clock stops with the animation.
    void Stop();

private:
    TClock clock_;
    unsigned startMs_ = 0;
    bool started_ = false;
    bool running_ = false;
    bool redrawEachFrame_ = false;
    bool onlyWhenOnTop_ = false;
};
