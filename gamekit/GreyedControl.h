#pragma once
// A control that cannot act is never shown live: its greyed twin, the child
// named "<name>_Disabled", takes its place.
#include "framework/window/Window.h"

// Shows `name` of `parent` when live, its greyed twin otherwise; absent
// children are skipped.
void ShowControlLive(TWindow& parent, const char* name, bool live);
