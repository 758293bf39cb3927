#pragma once
// The one road for warnings: broken data, missing files and refused requests
// are reported here, one line each on stderr, so that the game keeps running
// and the player or the content author can see what went wrong.
#include "framework/core/Str.h"

// Writes the message and a line end to stderr.
void Warn(const str& message);

// Like Warn, but only the first time `key` is given in this run: a fault met
// on every frame or every request is reported once. True when the message
// was written.
bool WarnOnce(const str& key, const str& message);
