/*
 * Gives the hint count's text and the x to draw it at.
 */
#include "minigames/MastermindHintCounter.h"

int MastermindHintCounterX(int hints) {
    if (hints < 10) return 541;
    if (hints < 99) return 537;
    return 533;
}

str MastermindHintCounterText(int hints) { return hints >= 999 ? str("999") : str::format("%d", hints); }
