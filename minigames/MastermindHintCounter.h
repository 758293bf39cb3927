#pragma once
// The hint counter on Mastermind's bottom bar: the bank's count, moved left
// as it gains digits so that it stays in its field.
#include "framework/core/Str.h"

int MastermindHintCounterX(int hints);
// "999" from 999 hints on.
str MastermindHintCounterText(int hints);
