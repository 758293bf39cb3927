#pragma once
// A scene finished within the given share of its time limit earns the
// time-save bonus: time taken / level time x 100, truncated, at most the
// limit percentage. A level without a time limit earns none.
bool EarnsTimeSaveBonus(int timeTakenMs, int levelTimeMs, int limitPercentage);
