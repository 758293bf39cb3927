#pragma once
// An input event as the platform delivers it to the game loop.
#include "framework/core/Geometry.h"

#include <string>

struct TEvent {
    // Kinds 3, 4, 11, 18 and 19 are the values the game's loop compares with.
    enum EKind {
        kNone = 0,
        kMouseDown = 1,
        kMouseUp = 2,
        kClose = 3,        // the window's close button
        kQuit = 4,         // end of the program
        kMouseMove = 5,
        kRightMouseDown = 6,
        kRightMouseUp = 7,
        kMouseWheel = 8,
        kKeyDown = 11,     // key: a TEvent key code below or a character code
        kKeyUp = 12,
        kChar = 13,        // text: one UTF-8 character typed
        kFocus = 18,       // key: 0 = focus lost, 1 = focus regained
        kDisplayMode = 19, // the display switched between window and full screen
        kPadStick = 20,    // a game controller's left stick: point in thousandths, -1000 to 1000
    };

    // Key codes. Printable keys use their ASCII code; the others use control
    // codes so that every key fits the char that OnKeyDown receives.
    enum EKey {
        kHome = 2,
        kEnd = 3,
        kBackspace = 8,
        kTab = 9,
        kEnter = 13,
        kEscape = 27,
        kLeft = 28,
        kRight = 29,
        kUp = 30,
        kDown = 31,
        kSpace = 32,
        kDelete = 127,
    };

    // Modifier bits.
    // kPad marks a key that a game controller's button sent, kStick one that
    // its left stick sent (as an arrow key, with kPad).
    enum EModifier { kShift = 1, kControl = 2, kAlt = 4, kPad = 8, kStick = 16 };

    int kind = kNone;
    int key = 0;        // key code, focus sub-code, or wheel steps
    TPoint point;       // logical 800 x 600 coordinates for mouse events
    int modifiers = 0;
    std::string text;   // UTF-8 for kChar
};
