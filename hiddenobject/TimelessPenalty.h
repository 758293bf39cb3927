#pragma once
// A burst of missed clicks in timeless mode costs 5 points, taken from the
// score and added to the scene's penalty, and saved; a score below 5 pays
// nothing. True when the points were taken.
constexpr int kTimelessPenaltyPoints = 5;

bool TakeTimelessPenalty();
