#pragma once
// Three missed clicks within 3000 ms make a penalty. After a penalty the
// record starts empty.
#include <deque>

class MisclickTracker {
public:
    static constexpr unsigned kCount = 3;
    static constexpr unsigned kWindow = 3000;

    // `time`: the window's clock at the miss. True when it makes a penalty.
    bool Record(unsigned time);

private:
    std::deque<unsigned> times_;
};
