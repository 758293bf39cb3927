#pragma once
// The game's event loop and the few rules it applies before the window
// manager sees an event: pausing on focus loss, Escape on the pause menu, a
// paste shortcut in the name dialog, and the full-screen preference.
#include "framework/core/Event.h"

class TPlatform;

// Runs until a quit (returns false) or a close request (returns true).
bool RunEventLoop(TPlatform* platform);

// The rules, one event at a time (exposed for tests).
void OnFocusChange(const TEvent& event);
// True when the key was used up and goes no further.
bool OnKeyPressed(const TEvent& event);
void OnDisplayModeChanged();
