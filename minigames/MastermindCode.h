#pragma once
// The hidden code of a Mastermind game: five pegs drawn from the palette's
// colours, repeats allowed.
#include <array>
#include <functional>

constexpr int kMastermindPositions = 5;
using MastermindCode = std::array<int, kMastermindPositions>;

// `draw` gives values in [0, 1). One colour is drawn first for every
// count; with fewer than five colours that colour never occurs in the code,
// so the palette always holds one colour that is only there to mislead.
MastermindCode GenerateMastermindCode(int colourCount, const std::function<double()>& draw);

// Draws codes as above until one differs from `previous`: a retry must not
// deal the code the player has just been shown, even when its draws are
// seeded with the same second. Every count has at least two codes.
MastermindCode GenerateMastermindCodeUnlike(const MastermindCode& previous, int colourCount,
                                            const std::function<double()>& draw);
