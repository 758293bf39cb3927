#pragma once
// Runs a screen script and builds the modal window it returns.
#include "framework/core/Str.h"

#include <memory>

class TModalWindow;
class TScript;

// Null, with the error on stderr, when the script fails or does not return
// the description of a modal window. `under` is the modal window it will be
// opened over (its FindParentModal while it is being built).
std::unique_ptr<TModalWindow> LoadScreen(TScript& script, const str& file, TModalWindow* under);
