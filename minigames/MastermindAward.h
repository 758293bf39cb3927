#pragma once
// What a broken Mastermind code earns, and whether the result card's "ok"
// offers another try.

// settings.xml, "Mastermind" / "colors<N>".
struct MastermindAwardSettings {
    int attemptsThreshold1 = 0;  // "noOfAttempts1"
    int attemptsThreshold2 = 0;  // "noOfAttempts2"
    int hintsAward1 = 0;         // "HintsAwardedSlot1"
    int hintsAward2 = 0;         // "HintsAwardedSlot2"
};

// Hints for a code broken in `attempts` guesses: the first award within
// threshold 1, the second within threshold 2, else one.
int MastermindHintAward(int attempts, const MastermindAwardSettings& settings);

// A slow solution, or any game from the third Mastermind of the flow on,
// is offered a retry instead of moving straight on.
bool MastermindOffersRetry(int attempts, int attemptsThreshold1, int occurrence);
