// Must not compile: the scenes and the puzzles are side by side, not stacked.
#include "hiddenobject/HiddenObjectGame.h"
