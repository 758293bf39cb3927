#pragma once
// Registers the game's window types with the window manager, in the order
// the game's start-up has always used.
void RegisterWindowTypes();
