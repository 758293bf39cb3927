#pragma once
// Closes every dialog that may be open over a screen, by name.
void PopAllChildWindows();
