#pragma once
// Mastermind's inspection for test drivers: "mastermind" gives the puzzle's
// phase, the hidden code, the board, the feedback pins, the current row
// with the screen points of its holes and of the palette's colours, the
// popups and the results card. It answers for the puzzle created last, nil once it is gone.
class Mastermind;

void RegisterMastermindQueries(Mastermind* puzzle);
// Only the puzzle that registered last unregisters it.
void UnregisterMastermindQueries(Mastermind* puzzle);
