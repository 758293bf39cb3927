#pragma once
// Two finds at most 900 ms apart earn a quick-find bonus. After a bonus the
// record starts empty, so a third quick find needs a fourth for another.
#include <deque>

class QuickFindTracker {
public:
    static constexpr unsigned kWindow = 900;

    // `time`: the window's clock at the find. True when it earns the bonus.
    bool Record(unsigned time);

private:
    std::deque<unsigned> times_;
};
