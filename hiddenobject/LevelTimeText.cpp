/*
 * Splits milliseconds into separate decimal digits, so that the taken time can be rounded up by
 * carrying from digit to digit before both times share one format.
 */
#include "hiddenobject/LevelTimeText.h"

namespace {
struct Digits {
    int tensOfMinutes, minutes, tensOfSeconds, seconds;
};

Digits digitsOf(int ms) {
    const int minutes = ms / 60000;
    const int seconds = (ms % 60000) / 1000;
    return {minutes / 10, minutes % 10, seconds / 10, seconds % 10};
}

str format(const Digits& d) {
    return str::format(" %d%d : %d%d", d.tensOfMinutes, d.minutes, d.tensOfSeconds, d.seconds);
}
}  // namespace

str GoalTimeText(int ms) { return format(digitsOf(ms)); }

str TakenTimeText(int ms) {
    Digits d = digitsOf(ms);
    // For 59500 ms the digits are 00 : 59; the added second carries through both seconds digits
    // and gives 01 : 00.
    if (ms % 60000 != 0) {
        ++d.seconds;
        if (d.seconds == 10) {
            d.seconds = 0;
            ++d.tensOfSeconds;
        }
        if (d.tensOfSeconds == 6) {
            d.tensOfSeconds = 0;
            ++d.minutes;
        }
        if (d.minutes == 10) {
            d.minutes = 0;
            ++d.tensOfMinutes;
        }
    }
    return format(d);
}
