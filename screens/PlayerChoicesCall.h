#pragma once
// The script call that hands the player list to the player choice script:
// "UpdatePlayerChoices( current, count, { 'name', ... } )". Every name is an
// escaped string literal, so that no name can change what the call does.
#include "framework/core/Str.h"

#include <vector>

str PlayerChoicesCall(int current, int count, const std::vector<str>& names);
