/*
 * Works out the share in floating point, then truncates: 50.9 percent passes a limit of 50, 51
 * does not.
 */
#include "hiddenobject/TimeSaveBonus.h"

bool EarnsTimeSaveBonus(int timeTakenMs, int levelTimeMs, int limitPercentage) {
    if (levelTimeMs <= 0) return false;
    const double share = static_cast<double>(timeTakenMs) / levelTimeMs * 100;
    return static_cast<int>(share) <= limitPercentage;
}
