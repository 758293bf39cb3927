#pragma once
// The screen scripts the game cannot be played without. When one of them is
// broken the game does not leave the player on a screen that does nothing:
// it says so on screen, once, and ends with exit status 1 when the player
// quits.
#include "framework/core/Str.h"

class TPlatform;

namespace essential_screens {
// Watches every screen the window manager fails to open.
void Watch(TPlatform* platform);
// A screen script named in the list is broken (also for mainloop.lua,
// which runs outside the window manager).
bool IsEssential(const str& file);
void ReportBroken(TPlatform* platform, const str& file);
}  // namespace essential_screens
