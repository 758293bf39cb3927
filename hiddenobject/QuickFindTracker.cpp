/*
 * Compares each find with the one before it; times must not run backwards, since the unsigned
 * difference would wrap.
 */
#include "hiddenobject/QuickFindTracker.h"

bool QuickFindTracker::Record(unsigned time) {
    times_.push_back(time);
    if (times_.size() > 2) times_.pop_front();
    if (times_.size() == 2 && times_.back() - times_.front() <= kWindow) {
        times_.clear();
        return true;
    }
    return false;
}
