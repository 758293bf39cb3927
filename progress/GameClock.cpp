/*
 * Keeps one count of elapsed milliseconds and derives the text from it: the limit minus the count
 * when counting down, the limit plus the count when counting up.
 */
#include "progress/GameClock.h"

#include "framework/data/StringTable.h"
#include "progress/GameProgress.h"

str GameClock::FormatTime(int t) {
    const int minutes = t / 60000;
    const int seconds = (t % 60000) / 1000;
    // Splitting off the tens keeps leading zeros: 65000 ms gives 01:05.
    return str::format("%d%d:%d%d", minutes / 10, minutes % 10, seconds / 10, seconds % 10);
}

bool GameClock::Update(int ms, bool countingDown) {
    if (!paused_) AddTime(ms);
    started_ = true;
    if (countingDown) {
        if (elapsed_ > limit_) {
            text_ = "00:00";
        } else {
            shown_ = limit_ - elapsed_;
            text_ = FormatTime(shown_);
        }
        // At exactly the limit 00:00 is shown and this is already true.
        return elapsed_ >= limit_;
    }
    shown_ = limit_ + elapsed_;
    text_ = FormatTime(shown_);
    return true;
}

str GameClock::GetText() const {
    const TStringTable* strings = TStringTable::GetInstance();
    if (GameProgress::Instance()->IsTimeless()) return strings->GetStringOr("notapplicable", "N/A");
    return started_ ? text_ : strings->GetStringOr("clockstart", "Start");
}
