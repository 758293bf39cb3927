/*
 * Holds the latest three miss times and compares the oldest with the newest.
 */
#include "hiddenobject/MisclickTracker.h"

bool MisclickTracker::Record(unsigned time) {
    times_.push_back(time);
    if (times_.size() > kCount) times_.pop_front();
    // The limit is inclusive: misses at 1000, 2500 and 4000 make a penalty.
    if (times_.size() == kCount && times_.back() - times_.front() <= kWindow) {
        times_.clear();
        return true;
    }
    return false;
}
