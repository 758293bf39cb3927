#pragma once
// The key names of test drivers and the events a real keyboard would send.
#include "framework/core/Event.h"

#include <optional>
#include <string>
#include <vector>

struct DriverKeyPress {
    int key = 0;          // TEvent key code
    int modifiers = 0;    // TEvent modifier bits
    std::string text;     // typed text that comes with the press, or empty
};

// "escape", "enter", "backspace", "space", "tab", "delete", "left", "right",
// "up", "down", "home", "end", a letter or a digit. An upper-case letter is
// the letter's key with shift. The modifier is "", "ctrl", "shift" or "alt";
// with ctrl or alt no text is typed. Nothing for an unknown name or modifier.
std::optional<DriverKeyPress> ParseDriverKey(const std::string& name, const std::string& modifier);

// Key down and, when the press types text, the text event.
std::vector<TEvent> KeyPressEvents(const DriverKeyPress& press);
TEvent KeyReleaseEvent(const DriverKeyPress& press);
