#pragma once
// How long a sequence the player must repeat to win Simon, and the hints a
// win earns. Each later appearance of Simon in the game flow asks for a
// longer sequence and, from the third on, pays more.

// The length of the last sequence to repeat at the given appearance (1 for
// the first).
inline int SimonMilestone(int hintMilestone, int milestoneOffset, int occurrence) {
    return hintMilestone + (occurrence - 1) * milestoneOffset;
}

// True when a round has just grown the sequence past the milestone: the
// player has repeated a sequence of milestone length.
inline bool IsSimonMilestoneReached(int sequenceLength, int milestone) { return sequenceLength - 1 == milestone; }

inline int SimonHintAward(int occurrence) { return occurrence >= 3 ? 2 : 1; }
