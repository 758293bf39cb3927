#pragma once
// A notice a window sends up its parent chain (TWindow::PostMessage): the
// first ancestor whose OnMessage returns true has handled it.
#include "framework/core/Str.h"

class TWindow;

struct TMessage {
    enum EKind {
        kButtonClicked = 1,  // a button was clicked (after its command ran)
        kSliderChanged = 9,  // the player moved a slider; read its value
    };

    int kind = 0;
    str windowName;             // the name of the window it concerns
    TWindow* window = nullptr;  // that window
};
