#pragma once
// How many palette colours a Mastermind game uses: the game flow entry's
// "Information" text.
#include "framework/core/Str.h"

// There are five colour pictures, and a code needs one colour besides the
// one left out, so only 2 to 5 can be played.
constexpr int kMastermindMinColours = 2;
constexpr int kMastermindMaxColours = 5;

// The count named by the text, brought into 2 to 5; a text outside that
// range is reported on stderr.
int MastermindColourCount(const str& information);
