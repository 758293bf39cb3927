// Must compile: what a progress/ file may include, so that the probes above
// fail for the rule they test and not for a broken set-up.
#include "framework/core/Str.h"
#include "gamekit/ScriptBridge.h"
#include "progress/GameProgress.h"
