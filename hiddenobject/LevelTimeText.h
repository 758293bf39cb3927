#pragma once
// The times on a scene's results card, as " mm : ss".
#include "framework/core/Str.h"

// The goal time: minutes and seconds, truncated.
str GoalTimeText(int ms);
// The time taken: rounded up to the next whole second unless it is a whole
// number of minutes, with the carries into the minutes.
str TakenTimeText(int ms);
