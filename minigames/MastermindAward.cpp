/*
 * Turns the number of guesses into hints and a retry offer; each threshold still belongs to the
 * better side, so with 5 and 8, five guesses earn the first award, eight the second and nine one
 * hint.
 */
#include "minigames/MastermindAward.h"

int MastermindHintAward(int attempts, const MastermindAwardSettings& settings) {
    if (attempts <= settings.attemptsThreshold1) return settings.hintsAward1;
    if (attempts <= settings.attemptsThreshold2) return settings.hintsAward2;
    return 1;
}

bool MastermindOffersRetry(int attempts, int attemptsThreshold1, int occurrence) {
    return attempts > attemptsThreshold1 || occurrence > 2;
}
