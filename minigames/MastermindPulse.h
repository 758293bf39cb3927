#pragma once
// The slow pulse of Mastermind's row arrow and glows: the opacity swings
// between 0.3 and 1, taking 1.4 s each way.

// Moves `pulse` on by `deltaMs`, turning at the ends; `rising` is its
// direction.
void SwingMastermindPulse(float& pulse, bool& rising, float deltaMs);
